#pragma once
#include <memory>
#include <utility>

class tActor;
class tRoom;

// What sets one kind of enemy apart from another when it is made.
struct EnemyNumbers {
    float maxWalkSpeed;  // px/s
    float maxRunSpeed;   // px/s
    float reach;         // px
    float width;         // px
    float health;        // also its full health
    float damage;
};

// Stands a new enemy idle on the floor of `room`, facing left, with its kind's numbers, and
// counts it among the room's live enemies.
void setUpEnemy(tActor& enemy, float x, float y, std::shared_ptr<tRoom> room, const EnemyNumbers& numbers);

// A new enemy of kind `Enemy`, set up as above.
template <typename Enemy>
std::shared_ptr<Enemy> makeEnemy(float x, float y, std::shared_ptr<tRoom> room, const EnemyNumbers& numbers) {
    auto enemy = std::make_shared<Enemy>();
    setUpEnemy(*enemy, x, y, std::move(room), numbers);
    return enemy;
}
