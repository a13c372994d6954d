#pragma once
// The red pad in the Drillpod: jumping while standing still on it launches the robot straight
// up; at the top of that jump the robot's own state code carries it into the Graveyard.
// Invisible; held and updated by its room, never in the world list.

#include <cstdint>
#include <memory>

#include "actors/object.h"

class tJumpPad : public tObject {
public:
    static std::shared_ptr<tJumpPad> Create(float x, float y, std::shared_ptr<tRoom> room);
    void sendJumperToDestination() {}  // the robot's own jump state does the travelling

    void update() override;            // launches a standing robot that jumps on the pad
    void draw() override {}

    float width = 266.0f;               // px: the pad's area runs from x to x + width
    float height = 78.0f;               // px: and from y to y + height
    int32_t jumpTimer = 0;              // ms of program time: earliest next launch
    std::shared_ptr<tRoom> destination; // never used: the jump state knows where it leads
};
