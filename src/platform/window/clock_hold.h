#pragma once
// The clock the game reads, which stands still while the game is held (paused): every timer
// the game keeps as a deadline on it then carries on afterwards exactly where it stopped.

#include <cstdint>

namespace platform {

class ClockHold {
public:
    // The game's reading for the machine's reading `raw`.
    int64_t Game(int64_t raw) const { return (held_ ? heldAt_ : raw) - heldFor_; }
    bool Held() const { return held_; }
    void Hold(int64_t raw) {
        if (held_) return;
        held_ = true;
        heldAt_ = raw;
    }
    void Release(int64_t raw) {
        if (!held_) return;
        held_ = false;
        if (raw > heldAt_) heldFor_ += raw - heldAt_;
    }

private:
    bool held_ = false;
    int64_t heldAt_ = 0;   // machine ms when the hold began
    int64_t heldFor_ = 0;  // ms of every hold so far
};

}  // namespace platform
