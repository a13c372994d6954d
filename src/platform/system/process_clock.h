#pragma once
// Milliseconds since this process was started, on the monotonic clock (what
// std::chrono::steady_clock reads). A launcher that wants the exact moment writes its own
// steady_clock reading, in ns, into QV_TIMING_ORIGIN_NS just before it executes the program;
// without it the kernel's record of the start is used, which counts in clock ticks (10 ms).
// Either way dynamic linking and static initialisers are counted too.

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

inline double msSinceProcessStart() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    if (const char* origin = std::getenv("QV_TIMING_ORIGIN_NS"); origin && *origin) {
        const long long originNs = std::strtoll(origin, nullptr, 10);
        return (std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - originNs) / 1e6;
    }
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: start time in clock ticks since boot
    const double startSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return (boot.tv_sec + boot.tv_nsec / 1e9 - startSeconds) * 1000.0;
}
