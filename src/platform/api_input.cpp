// Keyboard and event calls. Each first lets the backend take in pending window messages so
// the tables are current when read.

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/replay_tape_hooks.h"

namespace {

platform::InputState& PumpedInput() {
    auto& backend = platform::ActiveBackend();
    tape::Poll(backend);
    return backend.Input();
}

}  // namespace

int KeyIsDown(int key) { return PumpedInput().IsDown(key); }

int KeyPresses(int key) { return PumpedInput().TakePresses(key); }

void ClearKeys() { PumpedInput().ClearKeys(); }

int WaitForKey() {
    auto& backend = platform::ActiveBackend();
    ClearKeys();
    for (;;) {
        tape::Poll(backend);
        auto& input = backend.Input();
        if (input.QuitPending() || tape::StopRequested()) return 0;
        if (int key = input.AnyHit()) return key;
        tape::WaitBetweenPolls(backend);
    }
}

int NextTypedChar() { return PumpedInput().NextTypedChar(); }

const TEvent* PeekQueuedEvent() { return PumpedInput().PeekEvent(); }

int TakeEvent() { return PumpedInput().TakeEvent(); }

int PauseRequested() {
    auto& input = platform::ActiveBackend().Input();
    const int hits = input.TakePresses(Keys::P);
    const int lost = input.TakeFocusLoss();
    return hits > 0 || lost > 0 ? 1 : 0;
}

const TEvent& CurrentEvent() { return platform::ActiveBackend().Input().Current(); }
