#pragma once
// The robot dog: faster on its feet than a droid, never flanks.
// (Minimal form: it is built with its full numbers, counts itself into its room, closes in on
// the robot without flanking, and dies with its message; its barks, pauses, crouch and leap come
// later. Until then it stands a second where it would leap.)

#include <memory>

#include "actors/actor.h"

class tBottweiller : public tActor {
public:
    // A dog at (x, y) in `room`, which counts one more live enemy. The caller puts it into the
    // world list.
    static std::shared_ptr<tBottweiller> Create(float x, float y, std::shared_ptr<tRoom> room);

    void makeDecision() override;   // a squad order without flanking
    void performAttack() override;
    void killMe() override;         // the message and one enemy fewer in the room
    void draw() override;
};
