#pragma once
// The electroblast: an energy shot that flies straight along the floor line it was fired on.
// (Minimal form: it flies, glows and expires; hitting enemies comes with the projectile work.)

#include <memory>

#include "actors/object.h"

class tActor;

class tBotBlast : public tObject {
public:
    // A shot at (x, y) flying the way `facing` looks. The caller appends it to the world list.
    static std::shared_ptr<tBotBlast> Create(float x, float y, int facing, std::shared_ptr<tRoom> room,
                                             const std::shared_ptr<tActor>& owner);

    void update() override;  // flies; leaves the world list when its time is up
    void draw() override;

    float speed = 800.0f;    // px/s
    float lifespan = 0;      // ms of program time at which the shot expires
    float width = 96.0f;     // px
    std::weak_ptr<tActor> owner;  // the robot that fired
    float xStart = 0;        // px, where it was fired
};
