/*
 * Creates a shot that ends 800 ms of program time after it is fired. Each update moves the shot
 * along x and then tests every actor in the world list, except program->bot, against a box around
 * it. Each punchable actor inside the box takes a projectile hit and gets a strike flash, and the
 * shot calls kill. Otherwise the shot is removed once program time reaches lifespan.
 */
#include "player/bot_blast.h"

#include "actors/actor.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "effects/blast_strike_flash.h"
#include "platform/platform.h"
#include "player/battlebot.h"

namespace {
constexpr int kLifeMs = 800;
constexpr float kHitHalfWidth = 40.0f;  // px either side of the shot, strict
constexpr float kHitHalfDepth = 20.0f;  // px in depth either side, strict
constexpr float kHitDamage = 30.0f;
}  // namespace

std::shared_ptr<tBotBlast> tBotBlast::Create(float x, float y, int facing, std::shared_ptr<tRoom> room,
                                             const std::shared_ptr<tActor>& owner) {
    auto blast = makeObjectAt<tBotBlast>(x, y, std::move(room));
    blast->facing = facing;
    blast->lifespan = static_cast<float>(program->time + kLifeMs);
    blast->owner = owner;
    blast->xStart = x;
    return blast;
}

void tBotBlast::update() {
    // Hits are looked for after the move, so the shot strikes where it is drawn.
    x -= speed * Delta::Time() * facing;
    checkForCollisions();
    if (static_cast<float>(program->time) >= lifespan) program->list.Remove(shared_from_this());
}

void tBotBlast::checkForCollisions() {
    for (ObjectPtr entry : program->list) {
        auto target = objectAs<tActor>(entry);
        // The robot is skipped through program->bot, not through owner.
        if (!target || target == program->bot || target->currentRoom != currentRoom) continue;
        if (!isWithin(target->x, x, kHitHalfWidth) || !isWithin(target->y, y, kHitHalfDepth)) continue;
        if (!target->isPunchableState()) continue;
        target->requestProjectileHit(kHitDamage, true, *this);
        program->list.AddLast(tBlastStrikeFlash::Create(*target));
        kill();
    }
}

void tBotBlast::kill() {
    PlayOnChannel(Sfx::sndOw, nullptr);
    program->list.Remove(shared_from_this());
}

void tBotBlast::draw() {
    SetAlpha(1);
    // The picture is drawn at twice its size, and the sign of facing mirrors it.
    SetDrawScale(2.0f * facing, 2.0f);
    // The glow is drawn with light blending first, then the core is drawn over it with alpha
    // blending.
    SetBlend(Blend::LIGHT);
    DrawImageFrame(tGfx::imgBbBlastGlow, getX(), getY(), 0);
    SetBlend(Blend::ALPHA);
    DrawImageFrame(tGfx::imgBbBlast, getX(), getY(), 0);
    SetDrawScale(1, 1);
}
