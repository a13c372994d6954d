#pragma once
// The boss of the Monolith: absorbs ordinary blows and only breaks down under an exact rhythm
// of punches. (Minimal form: it is built with its full numbers and counts itself into its
// room, and it stands idle; its hit counter, panic, counter-punch and death come with the
// enemy work.)

#include <memory>

#include "actors/actor.h"

class tBottleboss : public tActor {
public:
    // The boss at (x, y) in `room`, which counts one more live enemy. The caller puts it into
    // the world list.
    static std::shared_ptr<tBottleboss> Create(float x, float y, std::shared_ptr<tRoom> room);

    void draw() override;

    int hitCounter = 0;         // plain punches absorbed since the boss was last idle, 0 to 3
    bool panicImage = false;    // which picture the flashing panic shows
};
