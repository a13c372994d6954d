#pragma once
// Walking the robot to a point with the arrow keys, one logic step at a time. A step carries
// the robot its speed times the step's length, and no less: from closer than half a step a
// held arrow would only carry it past the point, so there the axis counts as reached. Just
// outside that the arrow stays down for a pass or two and is let go again, a tap.

#include "autopilot/key_wish.h"

class tActor;
class tBattleBot;

namespace autopilot {

// px `walker` covers in one logic step of `stepMs` at its present speed.
float stride(const tActor& walker, int stepMs);

// Adds to `wish` the arrows that walk the robot towards (x, y); an axis within its tolerance
// (px) or within half a stride of the target gets no arrow. True when both axes are there.
bool steerTowards(const tBattleBot& bot, float x, float y, float toleranceX, float toleranceY, int stepMs,
                  KeyWish& wish);

}  // namespace autopilot
