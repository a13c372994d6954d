/*
 * Answers the process queries from the Win32 API, turning FILETIME tick counts into milliseconds
 * or seconds and byte counts into MB; a query the system refuses yields 0.
 */
#include "platform/system/this_process.h"

#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdlib>

namespace platform {
namespace {

// Joins the two 32-bit halves into one count; high 1 and low 0 give 4294967296 ticks.
std::uint64_t Ticks(const FILETIME& time) {  // 100 ns units
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

long ThisProcessId() { return static_cast<long>(GetCurrentProcessId()); }

double MsSinceProcessStart() {
    // A set, non-empty origin is read as steady-clock nanoseconds; text with no leading number
    // counts as 0.
    if (const char* origin = std::getenv("QV_TIMING_ORIGIN_NS"); origin && *origin) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const long long originNs = std::strtoll(origin, nullptr, 10);
        return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - originNs) / 1e6;
    }
    // The system's record of the start is on the wall clock, so the wall clock it is here; it
    // counts in 100 ns steps.
    FILETIME created{}, exited{}, kernel{}, user{}, now{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0.0;
    GetSystemTimePreciseAsFileTime(&now);
    // 10,000 ticks of 100 ns make a millisecond, so 25,000 ticks give 2.5 ms.
    return static_cast<double>(Ticks(now) - Ticks(created)) / 1e4;
}

double CpuSeconds() {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0.0;
    // Kernel and user time together, at 10,000,000 ticks a second.
    return static_cast<double>(Ticks(kernel) + Ticks(user)) / 1e7;
}

double PeakMemoryMb() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0.0;
    // Bytes to MB: 52428800 bytes give 50.
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

}  // namespace platform
