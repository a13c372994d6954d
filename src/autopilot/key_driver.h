#pragma once
// The autopilot's fingers: turns the keys it wants in each pass into presses and releases
// (PostKey), and keeps it from making a special move by accident. The game reads a second
// press of the same arrow within 250 ms as a run, and back, forward, Z as the electroblast;
// the driver remembers its own recent presses the way the game's move buffer does and holds
// back a press that would complete a move nobody asked for, until the buffer has emptied.

#include <cstdint>
#include <vector>

#include "autopilot/key_wish.h"

namespace autopilot {

class KeyDriver {
public:
    // Makes the keys match `wish` at `now` (ms of program time): releases first, then presses.
    void apply(const KeyWish& wish, int64_t now);
    void releaseAll();

    bool isDown(int key) const { return (down_ & keyBit(key)) != 0; }
    // True when a press of `key` at `now` would run (a second tap of the same arrow) or shoot
    // (Z after the two horizontal arrows), as the game's move buffer would see it.
    bool wouldRun(int key, int64_t now) const;
    bool wouldShoot(int key, int64_t now) const;

    // ms a press stays in the game's move buffer after the last one, with a little to spare
    // for a clock that ticks between the press and the game's look at it.
    static constexpr int64_t kBufferMs = 260;

private:
    struct Press {
        int key;
        int64_t at;  // ms of program time
    };
    bool bufferAlive(int64_t now) const;
    void remember(int key, int64_t now);

    uint8_t down_ = 0;
    std::vector<Press> presses_;  // the game's move buffer as our own presses filled it
};

}  // namespace autopilot
