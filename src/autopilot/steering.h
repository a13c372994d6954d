#pragma once
// Walking the robot to a point with the arrow keys.

#include "autopilot/key_wish.h"

class tBattleBot;

namespace autopilot {

// Adds to `wish` the arrows that walk the robot towards (x, y); an axis already within its
// tolerance (px) gets no arrow. True when both axes are within tolerance.
bool steerTowards(const tBattleBot& bot, float x, float y, float toleranceX, float toleranceY, KeyWish& wish);

}  // namespace autopilot
