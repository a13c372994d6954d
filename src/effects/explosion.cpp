/*
 * Creates one explosion burst with a randomly chosen sound and animates it frame by frame. It
 * leaves the world list after its last frame.
 */
#include "effects/explosion.h"

#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "assets/sfx.h"

namespace {
constexpr int kFrameMs = 32;

const SoundPtr& randomExplosionSound() {
    // Result 0 or 1 picks the first two sounds, and the default case takes any other result.
    switch (RandomInt(0, 2)) {
        case 0: return Sfx::sndExplosion01;
        case 1: return Sfx::sndExplosion02;
        default: return Sfx::sndExplosion03;
    }
}
}  // namespace

std::shared_ptr<tExplosion> tExplosion::Create(float x, float y, float alt, const std::shared_ptr<tRoom>& room) {
    auto e = makeObjectAt<tExplosion>(x, y, room);
    e->alt = alt;
    e->frame = 0;
    // The first frame shows for kFrameMs before advanceAnimation moves on.
    e->animTimer = static_cast<int>(program->time + kFrameMs);
    PlayOnChannel(randomExplosionSound(), nullptr);
    return e;
}

void tExplosion::update() {
    if (advanceAnimation(kFrameMs, tGfx::imgExplosion01)) removeFrom(program->list);
}

void tExplosion::draw() {
    SetAlpha(1);
    SetDrawScale(2, 2);
    // The burst is drawn alt px above its floor point y.
    DrawImageFrame(tGfx::imgExplosion01, getX(), y - alt, static_cast<int>(frame));
}
