#pragma once
// Shows the player where the current room's exits are: every four seconds a short-lived
// arrow appears at each exit of the robot's room, pointing out of it.

#include <cstdint>

class tExitFinder {
public:
    tExitFinder() = delete;

    // Once per logic step. The first call shows the arrows at once; the rhythm then runs for
    // the whole game, across room changes.
    static void update();

    static int32_t exitFinderTimer;  // ms of program time: the next round of arrows

    // The timer, with the value a fresh game gives it: the arrows are due at its first step.
    template <typename Visitor>
    static void visitState(Visitor& v) {
        v.field("tExitFinder::exitFinderTimer", exitFinderTimer, 0);
    }
};
