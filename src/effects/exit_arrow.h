#pragma once
// A short-lived arrow at a room's exit, drifting outwards while it fades away. Lives in the
// UI list, drawn over the room's foreground.

#include <cstdint>
#include <memory>

#include "effects/effect.h"

class tRoom;

class tExitArrow : public tEffect {
public:
    // The caller appends it to the UI list.
    static std::shared_ptr<tExitArrow> Create(float x, float y, const std::shared_ptr<tRoom>& room, int direction,
                                              int lifetime);  // lifetime in ms

    void update() override;  // fades and drifts; leaves the UI list when its time is up
    void draw() override;

    int direction = 0;          // DIR_LEFT or DIR_RIGHT: the way it points and drifts
    int32_t duration = 0;       // ms of program time: the arrow disappears
    float alpha = 0;            // opacity, from 1 down to 0 over the lifetime
    float alphaDecrease = 0;    // opacity lost per second
};
