#include "enemies/bottweiller.h"

#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "effects/health_bar.h"
#include "effects/messenger.h"
#include "effects/shake.h"
#include "enemies/ai.h"
#include "platform/platform.h"
#include "world/room.h"

namespace {
constexpr int kWaitMs = 1000;
}

std::shared_ptr<tBottweiller> tBottweiller::Create(float x, float y, std::shared_ptr<tRoom> room) {
    auto dog = std::make_shared<tBottweiller>();
    dog->x = x;
    dog->y = y;
    dog->alt = 0;
    dog->frame = 0;
    dog->maxWalkSpeed = 120;
    dog->maxRunSpeed = 600;
    dog->speed = dog->maxWalkSpeed;
    dog->facing = Constants::FACING_LEFT;
    dog->state = States::IDLE;
    dog->stateTimer = 0;
    dog->reach = 220;
    dog->width = 102;
    dog->health = 102;
    dog->maxHealth = dog->health;
    dog->damage = 50;
    dog->currentRoom = std::move(room);
    dog->currentRoom->enemyCounter += 1;
    dog->isBadguy = true;
    return dog;
}

void tBottweiller::makeDecision() {
    if (checkForPlayer()) AI::assignNonFlankOrder(*this);
    else setStateWait(kWaitMs);
}

void tBottweiller::performAttack() { setStateWait(kWaitMs); }

void tBottweiller::killMe() {
    program->messages->addMessage("Bottweiller: destroyed.");
    currentRoom->enemyCounter -= 1;
    tActor::killMe();
}

void tBottweiller::draw() {
    tObject::draw();
    const float sx = getX();
    const float sy = getY();
    SetDrawScale(2.0f * facing, 2);
    SetAlpha(0.75f);
    DrawImageFrame(tGfx::imgDroidShadow, sx, y - tShake::offsetY, 0);
    SetAlpha(1);
    DrawImageFrame(tGfx::imgBwIdle, sx, sy, 0);
    if (health > 0) tHealthBar::draw(sx - 50, sy + 20, health, maxHealth);
    SetDrawScale(1, 1);
}
