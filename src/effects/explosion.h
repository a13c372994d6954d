#pragma once
// One burst of an explosion: 16 frames of 32 ms at a point above the floor, with one of the
// three explosion sounds.

#include <memory>

#include "effects/effect.h"

class tRoom;

class tExplosion : public tEffect {
public:
    // Plays its sound at once. The caller appends it to the world list.
    static std::shared_ptr<tExplosion> Create(float x, float y, float alt, const std::shared_ptr<tRoom>& room);

    void update() override;  // animates; leaves the world list after the last frame
    void draw() override;
};
