#include "enemies/bottleboss.h"

#include "actors/states.h"
#include "app/constants.h"
#include "assets/gfx.h"
#include "effects/shake.h"
#include "platform/platform.h"
#include "world/room.h"

std::shared_ptr<tBottleboss> tBottleboss::Create(float x, float y, std::shared_ptr<tRoom> room) {
    auto boss = std::make_shared<tBottleboss>();
    boss->x = x;
    boss->y = y;
    boss->alt = 0;
    boss->frame = 0;
    boss->maxWalkSpeed = 50;
    boss->maxRunSpeed = 120;
    boss->speed = boss->maxWalkSpeed;
    boss->facing = Constants::FACING_LEFT;
    boss->state = States::IDLE;
    boss->stateTimer = 0;
    boss->reach = 100;
    boss->width = 120;
    boss->health = 306;
    boss->maxHealth = boss->health;
    boss->damage = 50;
    boss->currentRoom = std::move(room);
    boss->currentRoom->enemyCounter += 1;
    boss->hitCounter = 0;
    boss->isBadguy = true;
    return boss;
}

void tBottleboss::draw() {
    tObject::draw();
    const float sx = getX();
    const float sy = getY();
    SetDrawScale(2.0f * facing, 2);
    SetAlpha(0.75f);
    DrawImageFrame(tGfx::imgDroidShadow, sx, y - tShake::offsetY, 0);
    SetAlpha(1);
    DrawImageFrame(tGfx::imgBossIdle, sx, sy, static_cast<int>(frame));
    SetDrawScale(1, 1);
}
