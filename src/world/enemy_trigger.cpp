#include "world/enemy_trigger.h"

#include "app/globals.h"
#include "app/program.h"
#include "enemies/ai_constants.h"
#include "enemies/bottweiller.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "world/room.h"

// Every wave is placed around the x the fight camera centres on: the enemies start 35 to 65 px
// outside the screen edges and walk in until they stand well inside them.

namespace {

float fightCentre() { return program->bot->currentRoom->lastPlayerX; }

template <typename Spawn>
void walkIn(Spawn spawn, float startOffset, float y, float targetOffset) {
    const float centre = fightCentre();
    spawn(centre + startOffset, y, centre + targetOffset, y);
}

// An enemy of kind `Enemy` at (x, y) in the robot's room, walking to (targetX, targetY).
template <typename Enemy>
void bringIn(float x, float y, float targetX, float targetY) {
    auto enemy = Enemy::Create(x, y, program->bot->currentRoom);
    enemy->setMoveTarget(targetX, targetY);
    enemy->startMoveToPoint();
    program->list.AddLast(enemy);
}

}  // namespace

void tEnemyTrigger::spawnThreat(int level) {
    switch (level) {
        case 0:
            return;
        case 2:
            spawnLevel2Threat();
            return;
        case 3:
            spawnLevel3Threat();
            return;
        default:
            spawnLevel1Threat();
            return;
    }
}

void tEnemyTrigger::spawnLevel1Threat() {
    walkIn(createOffscreenDummy, -465, 515, -345);
    walkIn(createOffscreenDummy, +465, 515, +345);
}

void tEnemyTrigger::spawnLevel2Threat() {
    walkIn(createOffscreenDummy, -445, 515, -315);
    walkIn(createOffscreenDummy, +435, 515, +315);
    walkIn(createOffscreenBottweiller, +445, 555, +315);
    auto& backup = program->bot->currentRoom->enemyTriggerBackup;
    backup[0] = conEnemies::DROID;
    backup[1] = conEnemies::BOTTWEILLER;
}

void tEnemyTrigger::spawnLevel3Threat() {
    walkIn(createOffscreenBottweiller, -445, 515, -315);
    walkIn(createOffscreenDummy, +435, 515, +315);
    walkIn(createOffscreenDummy, -435, 555, -315);
    program->bot->currentRoom->enemyTriggerBackup = {conEnemies::DROID, conEnemies::DROID,
                                                     conEnemies::BOTTWEILLER, conEnemies::DROID};
}

void tEnemyTrigger::createOffscreenDummy(float x, float y, float targetX, float targetY) {
    bringIn<tDummy>(x, y, targetX, targetY);
}

void tEnemyTrigger::createOffscreenBottweiller(float x, float y, float targetX, float targetY) {
    bringIn<tBottweiller>(x, y, targetX, targetY);
}
