// Window, frame and clock calls, forwarded to the active backend.

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/replay_tape_hooks.h"

using platform::ActiveBackend;

void SetWindowTitle(const std::string& title) { ActiveBackend().SetWindowTitle(title); }

bool OpenWindow(int width, int height, int depth, int hertz, int flags) {
    return ActiveBackend().OpenWindow(width, height, depth, hertz, flags);
}

void ClearScreen() { ActiveBackend().ClearScreen(); }

void PresentFrame(int sync) { ActiveBackend().PresentFrame(sync); }

int CloseRequested() {
    auto& backend = ActiveBackend();
    tape::Poll(backend);
    return backend.Input().TakeCloseRequest();
}

bool QuitPending() {
    auto& backend = ActiveBackend();
    tape::Poll(backend);
    return backend.Input().QuitPending() || tape::StopRequested();
}

int64_t ClockMs() { return tape::Clock(ActiveBackend()); }

void SleepMs(int ms) {
    if (ms > 0) tape::Sleep(ActiveBackend(), ms);
}
