/*
 * Turns a target point into arrow keys. On each axis it compares the robot's offset with the
 * larger of that axis's tolerance and half a stride.
 */
#include "autopilot/steering.h"

#include <algorithm>
#include <cmath>

#include "app/delta.h"
#include "player/battlebot.h"

namespace autopilot {

float stride(const tActor& walker, int stepMs) {
    // A stalled step is cut short by the game; so is the stride.
    const float seconds = std::min(static_cast<float>(stepMs) / 1000.0f, Delta::kMaxStepSeconds);
    // With a speed of 400 px/s and a 20 ms step, the stride is 8 px.
    return walker.speed * seconds;
}

bool steerTowards(const tBattleBot& bot, float x, float y, float toleranceX, float toleranceY, int stepMs,
                  KeyWish& wish) {
    const float halfStride = stride(bot, stepMs) / 2;
    const float dx = x - bot.x;
    const float dy = y - bot.y;
    // Half a stride widens a small tolerance: with a tolerance of 0 and a stride of 8 px, any
    // offset within 4 px counts as reached.
    const bool thereX = std::fabs(dx) <= std::max(toleranceX, halfStride);
    const bool thereY = std::fabs(dy) <= std::max(toleranceY, halfStride);
    if (!thereX) wish.hold(dx < 0 ? Keys::LEFT : Keys::RIGHT);
    if (!thereY) wish.hold(dy < 0 ? Keys::UP : Keys::DOWN);
    return thereX && thereY;
}

}  // namespace autopilot
