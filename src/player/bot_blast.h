#pragma once
// The electroblast: an energy shot that flies straight along the floor line it was fired on,
// strikes every punchable enemy it passes over and is spent by the first frame in which it
// strikes, or fades out after 800 ms.

#include <memory>

#include "actors/object.h"

class tActor;

class tBotBlast : public tObject {
public:
    // A shot at (x, y) flying the way `facing` looks. The caller appends it to the world list.
    static std::shared_ptr<tBotBlast> Create(float x, float y, int facing, std::shared_ptr<tRoom> room,
                                             const std::shared_ptr<tActor>& owner);

    void update() override;  // flies, strikes, and leaves the world list when its time is up
    void draw() override;

    // Strikes every punchable actor but the robot inside the hit box around the shot. The scan
    // goes on after a hit, so enemies standing together are all struck in the same frame.
    void checkForCollisions();
    void kill();             // spent: the "ow" and out of the world list

    float speed = 800.0f;    // px/s
    float lifespan = 0;      // ms of program time at which the shot expires
    float width = 96.0f;     // px
    std::weak_ptr<tActor> owner;  // the robot that fired
    float xStart = 0;        // px, where it was fired
};
