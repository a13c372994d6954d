#include "autopilot/threats.h"

#include <algorithm>
#include <cmath>

#include "app/constants.h"
#include "enemies/bottweiller.h"
#include "player/battlebot.h"

namespace autopilot {
namespace {

// Enemies shift about while they prepare a blow; these allowances keep a near miss a threat.
constexpr float kSpareX = 15.0f;  // px
constexpr float kSpareY = 6.0f;   // px
constexpr float kMeleeDepth = tActor::kDepthReach;  // px of depth a punch reaches either way

// The dog's leap: up and back down under its gravity, forwards all the while, striking whatever
// it passes within the two bodies' half-widths and its strike depth.
constexpr float kLeapSpeed = tBottweiller::kLeapSpeed;
constexpr float kLeapSeconds = 2 * tBottweiller::kTakeOffSpeed / tBottweiller::kLeapGravity;
constexpr float kLeapLength = kLeapSpeed * kLeapSeconds;  // px
constexpr float kLeapDepth = tBottweiller::kStrikeDepth;

float distanceX(const tActor& a, const tActor& b) { return std::fabs(a.x - b.x); }
float distanceY(const tActor& a, const tActor& b) { return std::fabs(a.y - b.y); }

// The enemy's punch, tested as the game tests it when the blow comes, reaches the robot.
bool punchReaches(const tActor& foe, const tBattleBot& bot) {
    if (distanceY(foe, bot) > kMeleeDepth + kSpareY) return false;
    if (distanceX(foe, bot) - bot.width / 2 > foe.reach + kSpareX) return false;
    return faces(foe, bot) || distanceX(foe, bot) < kSpareX;
}

int64_t droidStrike(const tActor& droid, const tBattleBot& bot) {
    // Frame 0 of its punch is the wind-up; the blow comes on the step after animTimer.
    if (droid.state != States::PUNCH01 || droid.frame >= 1) return kNever;
    return punchReaches(droid, bot) ? int64_t{droid.animTimer} + 1 : kNever;
}

int64_t dogStrike(const tBottweiller& dog, const tBattleBot& bot, int64_t now) {
    if (dog.state != States::ATTACKPREP && dog.state != States::PUNCH01) return kNever;
    if (distanceY(dog, bot) >= kLeapDepth + kSpareY || !faces(dog, bot)) return kNever;
    const float contact = (bot.width + dog.width) / 2;
    const float gap = std::max(0.0f, distanceX(dog, bot) - contact);
    const auto flightMs = static_cast<int64_t>(gap / kLeapSpeed * 1000.0f);
    if (dog.state == States::ATTACKPREP) {
        if (gap > kLeapLength + kSpareX) return kNever;
        return std::max<int64_t>(dog.stateTimer, now) + flightMs;
    }
    for (ObjectPtr struck : dog.hitList)
        if (struck.get() == &bot) return kNever;  // one leap strikes once
    return now + flightMs;
}

int64_t bossStrike(const tActor& boss, const tBattleBot& bot) {
    // Its punch is tested once, the moment the crouch ends.
    if (boss.state != States::ATTACKPREP) return kNever;
    return punchReaches(boss, bot) ? int64_t{boss.stateTimer} : kNever;
}

}  // namespace

int64_t strikeTime(const Foe& foe, const tBattleBot& bot, int64_t now) {
    switch (foe.kind) {
    case FoeKind::DROID: return droidStrike(*foe.actor, bot);
    case FoeKind::DOG: return dogStrike(static_cast<const tBottweiller&>(*foe.actor), bot, now);
    case FoeKind::BOSS: return bossStrike(*foe.actor, bot);
    }
    return kNever;
}

int64_t firstStrike(const std::vector<Foe>& foes, const tBattleBot& bot, int64_t now, const tActor* except) {
    int64_t first = kNever;
    for (const Foe& foe : foes)
        if (foe.actor.get() != except) first = std::min(first, strikeTime(foe, bot, now));
    return first;
}

bool inPunchReach(const tBattleBot& bot, const tActor& foe, float foeX, float margin) {
    if (distanceY(bot, foe) > kMeleeDepth - margin / 2) return false;
    if (std::fabs(bot.x - foeX) - foe.width / 2 > bot.reach - margin) return false;
    return (foeX < bot.x && bot.facing == Constants::FACING_LEFT) ||
           (foeX > bot.x && bot.facing == Constants::FACING_RIGHT);
}

}  // namespace autopilot
