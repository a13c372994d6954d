#pragma once
// Where an enemy will stand when the robot's blow lands. One on its way to a point takes whole
// steps towards it, the last one no further than the point; with long steps it covers tens of
// pixels a step, and a blow aimed at where it stands now meets the air. Any other enemy is
// taken to stay where it is.

#include <cstdint>

class tActor;
class tBattleBot;

namespace autopilot {

// The steps `foe` takes from the pass at `now` up to the look at the robot's blow in the pass
// at `landsAt` (ms of program time, passes `stepMs` apart): one in each pass before it, and
// one in that pass too if the foe moves before the robot does.
int stepsBeforeBlow(const tActor& foe, const tBattleBot& bot, int64_t now, int64_t landsAt, int stepMs);

// The x (world px) of `foe` after `steps` more logic steps of `stepMs`.
float xAfterSteps(const tActor& foe, int steps, int stepMs);

}  // namespace autopilot
