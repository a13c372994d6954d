// Window, frame and clock calls, forwarded to the active backend.

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/stop_signals.h"

using platform::ActiveBackend;

void SetWindowTitle(const std::string& title) { ActiveBackend().SetWindowTitle(title); }

bool OpenWindow(int width, int height, int depth, int hertz, int flags) {
    return ActiveBackend().OpenWindow(width, height, depth, hertz, flags);
}

void ClearScreen() { ActiveBackend().ClearScreen(); }

void PresentFrame(int sync) { ActiveBackend().PresentFrame(sync); }

int CloseRequested() {
    auto& backend = ActiveBackend();
    backend.PumpEvents();
    return backend.Input().TakeCloseRequest();
}

bool QuitPending() {
    auto& backend = ActiveBackend();
    backend.PumpEvents();
    return backend.Input().QuitPending() || platform::StopRequested();
}

int64_t ClockMs() { return ActiveBackend().ClockMs(); }

void SleepMs(int ms) {
    if (ms > 0) ActiveBackend().SleepMs(ms);
}
