#include "platform/system/this_process.h"

#include <sys/resource.h>
#include <unistd.h>

#include "platform/system/process_clock.h"  // shared with the bench's bare SDL program, which times the same way

namespace platform {

long ThisProcessId() { return static_cast<long>(::getpid()); }

double MsSinceProcessStart() { return msSinceProcessStart(); }

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace platform
