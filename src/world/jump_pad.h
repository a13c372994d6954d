#pragma once
// The red pad in the Drillpod: jumping while standing still on it launches the robot straight
// up into the Graveyard. Invisible; held and updated by its room, never in the world list.
// (Minimal form: the launch comes with the robot's jump states; for now the pad only holds
// its area and cooldown.)

#include <cstdint>
#include <memory>

#include "actors/object.h"

class tJumpPad : public tObject {
public:
    static std::shared_ptr<tJumpPad> Create(float x, float y, std::shared_ptr<tRoom> room);
    void sendJumperToDestination() {}  // the robot's own jump state does the travelling

    void update() override {}
    void draw() override {}

    float width = 266.0f;               // px: the pad's area runs from x to x + width
    float height = 78.0f;               // px: and from y to y + height
    int32_t jumpTimer = 0;              // ms of program time: earliest next launch
    std::shared_ptr<tRoom> destination; // never used: the jump state knows where it leads
};
