#pragma once
// SIGTERM, SIGINT and SIGHUP ask the game to end, as closing the window does: every loop and
// waiting screen sees QuitPending() and the program ends with status 0. The game only ever
// waits a few milliseconds at a time, but a call into a window system that no longer answers
// can block for good; so, once asked, the game is given a short grace to end by itself before
// the process is ended for it, still with status 0. A second signal ends it at once.

#include <cstdint>

#include "platform/platform.h"  // InstallStopSignals

namespace platform {

constexpr int64_t kStopGraceMs = 300;

// True from the first stop signal on.
bool StopRequested();

}  // namespace platform
