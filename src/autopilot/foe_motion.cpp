#include "autopilot/foe_motion.h"

#include <algorithm>

#include "app/globals.h"
#include "app/program.h"
#include "autopilot/steering.h"
#include "enemies/ai_constants.h"
#include "player/battlebot.h"

namespace autopilot {
namespace {

constexpr float kAtThePoint = tActor::kPointTolerance;  // px either side, strict: an enemy there stops

// True when `foe` updates before the robot in a pass: the world list is walked in order.
bool movesBeforeRobot(const tActor& foe, const tBattleBot& bot) {
    for (ObjectPtr entry : program->list) {
        if (entry.get() == &foe) return true;
        if (entry.get() == &bot) return false;
    }
    return false;
}

}  // namespace

int stepsBeforeBlow(const tActor& foe, const tBattleBot& bot, int64_t now, int64_t landsAt, int stepMs) {
    const auto passesBefore = static_cast<int>((landsAt - now) / stepMs);
    return passesBefore + (movesBeforeRobot(foe, bot) ? 1 : 0);
}

float xAfterSteps(const tActor& foe, int steps, int stepMs) {
    const bool onItsWay = foe.aiState == AIStates::MOVE_TO_POINT &&
                          (foe.state == States::WALKING || foe.state == States::RUNNING);
    if (!onItsWay) return foe.x;
    const float step = stride(foe, stepMs);
    float x = foe.x;
    for (int i = 0; i < steps; ++i) {
        const float gap = foe.targetX - x;
        if (gap > -kAtThePoint && gap < kAtThePoint) break;
        // A step never carries it past its point, as the game's own walk to a point goes.
        x = gap < 0 ? std::max(x - step, foe.targetX) : std::min(x + step, foe.targetX);
    }
    return x;
}

}  // namespace autopilot
