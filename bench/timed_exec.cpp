// Runs a program, first writing the moment it is started into QV_TIMING_ORIGIN_NS (the
// monotonic clock in ns), so that the program can tell to the microsecond how long it took to
// get somewhere since its start (see platform/system/process_clock.h).
//
// usage: timed_exec PROGRAM [ARGUMENT]...

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: timed_exec PROGRAM [ARGUMENT]...\n");
        return 2;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const std::string origin = std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    setenv("QV_TIMING_ORIGIN_NS", origin.c_str(), 1);
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    return 127;
}
