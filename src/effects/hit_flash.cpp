/*
 * Places a strike flash at a victim's chest and plays its image once, then removes it after the
 * last frame. Subclasses supply image().
 */
#include "effects/hit_flash.h"

#include "actors/actor.h"
#include "app/globals.h"
#include "app/program.h"

namespace {
constexpr int kFrameMs = 50;
constexpr int kChestLow = 80;    // px above the floor
constexpr int kChestHigh = 100;
constexpr float kDimmedAlpha = 0.35f;  // with reduced flashes: a glint, not a burst of light
}  // namespace

void tHitFlash::attachTo(const tActor& victim) {
    x = victim.x;
    y = victim.y;
    currentRoom = victim.currentRoom;
    // A random height between 80 and 100 px above the floor varies where each flash appears.
    alt = static_cast<float>(RandomInt(kChestLow, kChestHigh));
    frame = 0;
    animSpeed = kFrameMs;
    animTimer = static_cast<int>(program->time + animSpeed);
    facing = victim.facing;
}

void tHitFlash::update() {
    if (advanceAnimation(animSpeed, image())) removeFrom(program->list);
}

void tHitFlash::draw() {
    SetAlpha(FlashesReduced() ? kDimmedAlpha : 1.0f);
    // Uses the facing copied from the victim in attachTo as a horizontal scale factor, so the
    // flash's orientation follows the victim's.
    SetDrawScale(2.0f * static_cast<float>(facing), 2);
    DrawImageFrame(image(), getX(), y - alt, static_cast<int>(frame));
}
