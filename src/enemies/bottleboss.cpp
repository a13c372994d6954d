#include "enemies/bottleboss.h"
#include "enemies/enemy_setup.h"

#include "actors/states.h"
#include "app/constants.h"
#include "assets/gfx.h"
#include "effects/shake.h"
#include "platform/platform.h"
#include "world/room.h"

std::shared_ptr<tBottleboss> tBottleboss::Create(float x, float y, std::shared_ptr<tRoom> room) {
    auto boss = std::make_shared<tBottleboss>();
    setUpEnemy(*boss, x, y, std::move(room),
               {.maxWalkSpeed = 50, .maxRunSpeed = 120, .reach = 100, .width = 120, .health = 306, .damage = 50});
    boss->hitCounter = 0;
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
