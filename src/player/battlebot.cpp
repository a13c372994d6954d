// The robot's making, its place on the screen, its feed of the room's camera and triggers.

#include "player/battlebot.h"

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "effects/shake.h"
#include "input/input.h"
#include "world/enemy_trigger.h"
#include "world/room.h"

namespace {
constexpr float kTriggerReach = 20.0f;  // px either side of a trigger's x, strict
}

std::shared_ptr<tBattleBot> tBattleBot::Create(float x, float y, std::shared_ptr<tRoom> room, float alt) {
    auto bot = makeObjectAt<tBattleBot>(x, y, std::move(room));
    bot->alt = alt;
    bot->xGrabPoint = 16.0f;
    bot->yGrabPoint = 94.0f;
    bot->maxWalkSpeed = 200.0f;
    bot->maxRunSpeed = 400.0f;
    bot->speed = bot->maxWalkSpeed;
    bot->facing = Constants::FACING_LEFT;
    bot->reach = 90.0f;
    bot->width = 80.0f;
    bot->health = bot->maxHealth = 100.0f;
    bot->damage = 60.0f;
    bot->isBadguy = false;
    bot->frame = 0;
    bot->setStateIdle();
    return bot;
}

float tBattleBot::getX() const {
    const float half = Constants::SCREEN_WIDTH / 2;
    const tRoom& room = *currentRoom;
    const float roomWidth = static_cast<float>(room.width);
    if (room.enemyCounter > 0) return x - room.lastPlayerX + half - tShake::offsetX;
    if (x < half) return x - tShake::offsetX;
    if (x <= roomWidth - half) return half - tShake::offsetX;
    return x - (roomWidth - Constants::SCREEN_WIDTH) - tShake::offsetX;
}

bool tBattleBot::getPunchKey() {
    // Asking consumes the pending presses, so it is asked only while the key is held.
    return input->punchKey && KeyPresses(Keys::Z) > 0;
}

void tBattleBot::updateRoomX(float) {
    // While enemies live, the camera stays where the fight began.
    if (currentRoom->enemyCounter == 0) currentRoom->lastPlayerX = x;
}

void tBattleBot::checkTriggers() {
    tRoom& room = *currentRoom;
    for (std::size_t i = 0; i < room.enemyTrigger.size(); ++i) {
        if (room.enemyTrigger[i] == 0 || !isWithin(x, room.enemyTrigger[i], kTriggerReach)) continue;
        tEnemyTrigger::spawnThreat(room.enemyTriggerLevel[i]);
        room.lastPlayerX = room.enemyTrigger[i];
        room.enemyTrigger[i] = 0;
        room.enemyTriggerLevel[i] = 0;
        return;
    }
}

bool tBattleBot::checkForHits() {
    if (tActor::checkForHits()) hitTarget = true;
    return true;
}

void tBattleBot::killMe() { program->list.Remove(shared_from_this()); }
