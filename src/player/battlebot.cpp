#include "player/battlebot.h"

#include "app/globals.h"
#include "assets/gfx.h"
#include "platform/platform.h"

std::shared_ptr<tBattleBot> tBattleBot::Create(float x, float y, std::shared_ptr<tRoom> room, float alt) {
    auto bot = std::make_shared<tBattleBot>();
    bot->x = x;
    bot->y = y;
    bot->alt = alt;
    bot->currentRoom = std::move(room);
    bot->facing = 1;
    bot->health = bot->maxHealth = 100;
    bot->setStateIdle();
    return bot;
}

void tBattleBot::setStateRespawn(int ms) {
    tActor::setStateRespawn(ms);
    ++robotsUsed;
}

void tBattleBot::draw() {
    SetDrawScale(2.0f * facing, 2);
    SetAlpha(1);
    DrawImageFrame(tGfx::imgBbIdle, getX(), getY(), 0);
    SetDrawScale(1, 1);
}
