// Keyboard and event calls. They read what the last poll took in: the window system is asked
// only by PollEvents (once a pass of every loop) and by WaitForKey, so every query of one pass
// sees the same keyboard. Keys the program posts itself go straight into the tables.

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/replay_tape_hooks.h"

namespace {

platform::InputState& Input() { return platform::ActiveBackend().Input(); }

}  // namespace

void PollEvents() { tape::Poll(platform::ActiveBackend()); }

int KeyIsDown(int key) { return Input().IsDown(key); }

int KeyPresses(int key) { return Input().TakePresses(key); }

void ClearKeys() { Input().ClearKeys(); }

int WaitForKey() {
    auto& backend = platform::ActiveBackend();
    // Whatever was pressed before the wait began is taken in first, and then forgotten.
    tape::Poll(backend);
    backend.Input().ClearKeys();
    for (;;) {
        auto& input = backend.Input();
        if (input.QuitPending() || tape::StopRequested()) return 0;
        if (int key = input.AnyHit()) return key;
        tape::WaitBetweenPolls(backend);
        tape::Poll(backend);
    }
}

int NextTypedChar() { return Input().NextTypedChar(); }

const TEvent* PeekQueuedEvent() { return Input().PeekEvent(); }

int TakeEvent() { return Input().TakeEvent(); }

int PauseRequested() {
    auto& input = Input();
    const int hits = input.TakePresses(Keys::P);
    const int lost = input.TakeFocusLoss();
    return hits > 0 || lost > 0 ? 1 : 0;
}

const TEvent& CurrentEvent() { return Input().Current(); }
