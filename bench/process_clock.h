#pragma once
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

// Milliseconds since the kernel started this process (not since main), so start-up costs
// before main (dynamic linking, static initialisers) are counted too.
inline double msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;  // field 22: start time in clock ticks since boot
    const double startSeconds = std::stod(field) / sysconf(_SC_CLK_TCK);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec / 1e9 - startSeconds) * 1000.0;
}
