#pragma once
// The hole in the Graveyard: jumping near it hands the robot to this controller, which flies
// it over the hole, where it falls through the floor back into the Drillpod. Invisible; held
// and updated by its room, never in the world list.

#include <cstdint>
#include <memory>

#include "actors/object.h"

class tJumpController : public tObject {
public:
    // Its room is left empty: only the Graveyard ever holds one.
    static std::shared_ptr<tJumpController> Create(float x, float y, float width, float height);

    void update() override;         // takes over a standing robot that jumps in the area
    void draw() override {}

    float width = 0;                // px: the area runs from x to x + width
    float height = 0;               // px: and from y to y + height
    int32_t timer = 0;              // unused
    bool playerIsHijacked = false;  // true from the take-off until the jump passes its top
};
