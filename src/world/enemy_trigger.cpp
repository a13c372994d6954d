#include "world/enemy_trigger.h"

#include "app/globals.h"
#include "app/program.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"

void tEnemyTrigger::spawnThreat(int) {}

void tEnemyTrigger::createOffscreenDummy(float x, float y, float targetX, float targetY) {
    auto droid = tDummy::Create(x, y, program->bot->currentRoom);
    droid->setMoveTarget(targetX, targetY);
    droid->startMoveToPoint();
    program->list.AddLast(droid);
}

void tEnemyTrigger::createOffscreenBottweiller(float, float, float, float) {}
