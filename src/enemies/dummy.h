#pragma once
// The droid ("Eyedroid"): the foot soldier that flanks, closes in and punches.
// (Minimal form: it is built with its full numbers and counts itself into its room, and it
// stands idle; its punch, death and squad behaviour come with the enemy work.)

#include <memory>

#include "actors/actor.h"

class tDummy : public tActor {
public:
    // A droid at (x, y) in `room`, which counts one more live enemy. The caller puts it into
    // the world list.
    static std::shared_ptr<tDummy> Create(float x, float y, std::shared_ptr<tRoom> room);

    void draw() override;
};
