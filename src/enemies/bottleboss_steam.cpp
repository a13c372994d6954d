/*
 * Makes the boss's steam cloud from the boss's position and facing at that moment, plays its
 * frames in update, and draws it mirrored by that facing.
 */
#include "enemies/bottleboss_steam.h"

#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "enemies/bottleboss.h"

namespace {
constexpr int kFrameMs = 100;
constexpr float kAboveHead = 24.0f;  // px below the top of the boss's picture, at scale 2
}  // namespace

std::shared_ptr<tBottlebossSteam> tBottlebossSteam::Create(const tBottleboss& boss) {
    auto steam = std::make_shared<tBottlebossSteam>();
    steam->x = boss.x;
    steam->y = boss.y;
    // The boss's idle picture height doubled for the scale 2 drawing, less 24 px, puts the cloud
    // near the top of the boss's head.
    steam->alt = 2.0f * static_cast<float>(tGfx::imgBossIdle->height) - kAboveHead;
    steam->currentRoom = boss.currentRoom;
    steam->frame = 0;
    steam->animTimer = static_cast<int>(program->time + kFrameMs);
    steam->facing = boss.facing;
    return steam;
}

void tBottlebossSteam::update() {
    if (advanceAnimation(kFrameMs, tGfx::imgSteamSheet)) removeFrom(program->list);
}

void tBottlebossSteam::draw() {
    SetAlpha(1);
    SetDrawScale(2.0f * static_cast<float>(facing), 2);
    DrawImageFrame(tGfx::imgSteamSheet, getX(), y - alt, static_cast<int>(frame));
}
