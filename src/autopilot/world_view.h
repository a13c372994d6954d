#pragma once
// What the autopilot reads of the world: the enemies in the robot's room, what kind each is,
// whether the robot can act, and the strip of floor the robot may walk on just now.

#include <memory>
#include <vector>

#include "actors/actor.h"

class tBattleBot;
class tRoom;

namespace autopilot {

enum class FoeKind { DROID, DOG, BOSS };

struct Foe {
    std::shared_ptr<tActor> actor;
    FoeKind kind = FoeKind::DROID;
};

// The enemies in the robot's room that are not yet destroyed, in world-list order.
std::vector<Foe> foesAround(const tBattleBot& bot);

// True when `a` looks at `target` (it stands strictly to the side `a` faces).
bool faces(const tActor& a, const tActor& target);

// The robot obeys the keys in these states.
bool canAct(const tBattleBot& bot);

// The x range (world px) the robot may walk in now: the room, or the locked screen while
// enemies are alive, less a margin for the look-ahead of each step.
struct Band {
    float left = 0, right = 0;
};
Band walkableBand(const tBattleBot& bot);

}  // namespace autopilot
