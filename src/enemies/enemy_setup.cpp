/*
 * Copies a kind's numbers onto a newly made actor and stands it idle at altitude 0, facing left,
 * at walking speed and full health.
 */
#include "enemies/enemy_setup.h"

#include "actors/actor.h"
#include "actors/states.h"
#include "app/constants.h"
#include "world/room.h"

void setUpEnemy(tActor& enemy, float x, float y, std::shared_ptr<tRoom> room, const EnemyNumbers& numbers) {
    enemy.x = x;
    enemy.y = y;
    enemy.alt = 0;
    enemy.frame = 0;
    enemy.maxWalkSpeed = numbers.maxWalkSpeed;
    enemy.maxRunSpeed = numbers.maxRunSpeed;
    enemy.speed = numbers.maxWalkSpeed;
    enemy.facing = Constants::FACING_LEFT;
    enemy.state = States::IDLE;
    enemy.stateTimer = 0;
    enemy.reach = numbers.reach;
    enemy.width = numbers.width;
    enemy.health = numbers.health;
    enemy.maxHealth = numbers.health;
    enemy.damage = numbers.damage;
    enemy.currentRoom = std::move(room);
    // Each enemy made adds one here; tDummy::killMe takes it back.
    enemy.currentRoom->enemyCounter += 1;
    enemy.isBadguy = true;
}
