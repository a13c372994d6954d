#pragma once
// What the game asks the system about its own process.

namespace platform {

// The process's id, to tell apart files two running games might both write.
long ThisProcessId();

// Milliseconds since this process was started, on the monotonic clock (what
// std::chrono::steady_clock reads), or since the moment a launcher wrote into
// QV_TIMING_ORIGIN_NS (see platform/system/process_clock.h).
double MsSinceProcessStart();

// Seconds of CPU time the whole process (every thread) has used so far.
double CpuSeconds();

// The most memory the process has held at any one time (its peak resident set), in MB.
double PeakMemoryMb();

}  // namespace platform
