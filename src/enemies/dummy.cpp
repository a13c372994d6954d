#include "enemies/dummy.h"

#include "actors/states.h"
#include "app/constants.h"
#include "assets/gfx.h"
#include "effects/shake.h"
#include "platform/platform.h"
#include "world/room.h"

std::shared_ptr<tDummy> tDummy::Create(float x, float y, std::shared_ptr<tRoom> room) {
    auto droid = std::make_shared<tDummy>();
    droid->x = x;
    droid->y = y;
    droid->alt = 0;
    droid->frame = 0;
    droid->maxWalkSpeed = 75;
    droid->maxRunSpeed = 600;
    droid->speed = droid->maxWalkSpeed;
    droid->facing = Constants::FACING_LEFT;
    droid->state = States::IDLE;
    droid->stateTimer = 0;
    droid->reach = 110;
    droid->width = 120;
    droid->health = 204;
    droid->maxHealth = droid->health;
    droid->damage = 125;
    droid->currentRoom = std::move(room);
    droid->currentRoom->enemyCounter += 1;
    droid->isBadguy = true;
    return droid;
}

void tDummy::draw() {
    tObject::draw();
    const float sx = getX();
    const float sy = getY();
    SetDrawScale(2.0f * facing, 2);
    SetAlpha(0.75f);
    DrawImageFrame(tGfx::imgDroidShadow, sx, y - tShake::offsetY, 0);
    SetAlpha(1);
    DrawImageFrame(tGfx::imgDroidIdle, sx, sy, static_cast<int>(frame));
    SetDrawScale(1, 1);
}
