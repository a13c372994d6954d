#pragma once
// A robot walking out to the right can come to rest exactly on the left edge of the exit at
// the room's right edge (x = width - 20): no further step is allowed there (the step looks
// 20 px ahead and must stay inside the room), and the exit only takes a robot strictly past
// its edge. Walking steps of a whole number of pixels from a whole-numbered start end there.
// A running punch to the left leaves the robot on a fraction of a pixel, and the walk out
// then goes through.

#include <cstdint>

#include "autopilot/key_wish.h"

class tBattleBot;

namespace autopilot {

class ExitNudge {
public:
    // `walk`: the keys that walk the robot out. Gives them back, or the keys of the running
    // punch while the robot is stuck on the edge.
    KeyWish adjust(const tBattleBot& bot, const KeyWish& walk, int64_t now);

    int nudges() const { return nudges_; }

private:
    enum class Phase { WALK, TAP, PAUSE, RUN, DASH, SETTLE };
    void enter(Phase phase, int64_t now);

    Phase phase_ = Phase::WALK;
    int64_t phaseSince_ = 0;   // ms of program time
    int stillPasses_ = 0;      // passes the walk out has not moved the robot
    float lastX_ = -1;
    int nudges_ = 0;
};

}  // namespace autopilot
