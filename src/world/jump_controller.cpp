#include "world/jump_controller.h"

#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "input/input.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {
constexpr float kHoleX = 390.0f;  // the point over the hole the robot jumps to
constexpr float kHoleY = 468.0f;
}  // namespace

std::shared_ptr<tJumpController> tJumpController::Create(float x, float y, float width, float height) {
    auto controller = makeObjectAt<tJumpController>(x, y);
    controller->width = width;
    controller->height = height;
    return controller;
}

void tJumpController::update() {
    tBattleBot& bot = *program->bot;
    const bool inArea = bot.x > x && bot.x < x + width && bot.y > y && bot.y < y + height;
    if (inArea && bot.state == States::IDLE && input->jumpKey) {
        playerIsHijacked = true;
        bot.targetX = kHoleX;
        bot.targetY = kHoleY;
        bot.speed = bot.maxWalkSpeed;
        bot.startJumpToPoint();
        bot.hideShadow();
        return;
    }
    if (playerIsHijacked && bot.upVel <= 0) {
        // Past the top of the jump the robot drops behind the hole's near rim.
        playerIsHijacked = false;
        program->room->imgForeground = tGfx::roomGraveyardForeground02();
    }
}
