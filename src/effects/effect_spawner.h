#pragma once
// An invisible object that sets off a chain of explosions scattered around a point, one every
// `interval` ms starting at once, and leaves the world list when the last has gone off.
// Dying robots, droids and dogs and the panicking boss leave one behind.

#include <cstdint>
#include <memory>

#include "actors/object.h"

class tRoom;

// How a chain of explosions goes off.
struct ExplosionChain {
    int count = 0;     // explosions still to come
    int interval = 0;  // ms between two explosions
    int spread = 0;    // px: half width of the scatter around x, and the highest altitude
    int minAlt = 0;    // px: the lowest altitude
};

class tEffectSpawner : public tObject {
public:
    // The caller appends it to the world list.
    static std::shared_ptr<tEffectSpawner> Create(float x, float y, int effect, const ExplosionChain& chain,
                                                  const std::shared_ptr<tRoom>& room);

    void update() override;

    int effect = 0;        // kind to spawn (EFFECT_EXPLOSION); every kind gives explosions
    ExplosionChain chain;  // what is still to come
    int32_t timer = 0;     // ms of program time: the next explosion; 0 = at once
};
