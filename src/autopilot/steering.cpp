#include "autopilot/steering.h"

#include <cmath>

#include "player/battlebot.h"

namespace autopilot {

bool steerTowards(const tBattleBot& bot, float x, float y, float toleranceX, float toleranceY, KeyWish& wish) {
    const float dx = x - bot.x;
    const float dy = y - bot.y;
    const bool thereX = std::fabs(dx) <= toleranceX;
    const bool thereY = std::fabs(dy) <= toleranceY;
    if (!thereX) wish.hold(dx < 0 ? Keys::LEFT : Keys::RIGHT);
    if (!thereY) wish.hold(dy < 0 ? Keys::UP : Keys::DOWN);
    return thereX && thereY;
}

}  // namespace autopilot
