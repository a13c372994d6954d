#pragma once
// What every kind of enemy has in the same form: the bit the world list's walks pick it out
// by, and how one is made. `Enemy` is the kind itself; it names its numbers `kNumbers`.

#include <memory>
#include <utility>

#include "actors/actor.h"
#include "enemies/enemy_setup.h"

template <class Enemy, unsigned KindBit>
class tEnemy : public tActor {
public:
    static constexpr unsigned kKindBits = tActor::kKindBits | KindBit;
    unsigned KindBits() const override { return kKindBits; }

    // One at (x, y) in `room`, which counts one more live enemy. The caller puts it into the
    // world list.
    static std::shared_ptr<Enemy> Create(float x, float y, std::shared_ptr<tRoom> room) {
        return makeEnemy<Enemy>(x, y, std::move(room), Enemy::kNumbers);
    }
};
