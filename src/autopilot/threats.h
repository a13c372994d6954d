#pragma once
// When each enemy will strike the robot, read from the enemy's state and timers: a droid's
// wind-up, a robot dog's crouch and leap, the boss's crouch. And whether the robot's own punch
// reaches an enemy.

#include <cstdint>
#include <limits>
#include <vector>

#include "autopilot/world_view.h"

class tBattleBot;

namespace autopilot {

inline constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

// ms of program time at which `foe` strikes the robot if both stay where they are; kNever when
// no blow of it is under way.
int64_t strikeTime(const Foe& foe, const tBattleBot& bot, int64_t now);

// The earliest strike among `foes`, leaving out `except` (may be null).
int64_t firstStrike(const std::vector<Foe>& foes, const tBattleBot& bot, int64_t now, const tActor* except);

// The robot's punch would land on `foe` from where the robot stands, with the foe at `foeX`
// (world px) and `margin` px to spare.
bool inPunchReach(const tBattleBot& bot, const tActor& foe, float foeX, float margin);

}  // namespace autopilot
