#include "autopilot/fighter.h"

#include <algorithm>
#include <cmath>

#include "autopilot/boss_rhythm.h"
#include "autopilot/foe_motion.h"
#include "autopilot/steering.h"
#include "autopilot/threats.h"
#include "enemies/bottleboss.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace autopilot {
namespace {

constexpr float kStandOff = 108.0f;    // px from the target: in the robot's reach (150 for a droid)
                                       // and beyond a droid's step back (73)
constexpr float kReachMargin = 8.0f;   // px kept in hand when judging the robot's reach
constexpr float kLineUp = 4.0f;        // px of depth counted as lined up with the target
constexpr float kStandTolerance = 6.0f;
// How long each punch of the chain leaves the robot unable to block, at most.
constexpr int64_t kJabMs = tActor::kPunchWindUpMs + tBattleBot::kJabFrameMs;
constexpr int64_t kCrossMs = tActor::kPunchWindUpMs + tBattleBot::kCrossHitFrameMs + tBattleBot::kFollowThroughMs;
constexpr int64_t kUppercutMs =
    tActor::kPunchWindUpMs + tBattleBot::kUppercutHitFrameMs + tBattleBot::kFollowThroughMs;
constexpr int64_t kHitFrameMs = 200;   // the longest a punch's hitting frame shows
constexpr int64_t kBlockWhileDownMs = 400;  // a blow this near: hold the block for when it can act

bool isPunching(int state) {
    return state == States::PUNCH01 || state == States::PUNCH02 || state == States::PUNCH03;
}

bool isGrabbing(int state) { return state == States::GRABBING_IDLE || state == States::GRABBING_WALK; }

const tBottleboss* asBoss(const Foe& foe) {
    return foe.kind == FoeKind::BOSS ? static_cast<const tBottleboss*>(foe.actor.get()) : nullptr;
}

// Lined up in depth and near enough along x, whichever way the robot looks.
bool closeEnough(const tBattleBot& bot, const tActor& foe) {
    return std::fabs(bot.y - foe.y) <= 20.0f - kReachMargin / 2 &&
           std::fabs(bot.x - foe.x) - foe.width / 2 <= bot.reach - kReachMargin;
}

// Lower is a better target: near, lined up, open to a punch, on the screen.
float targetScore(const tBattleBot& bot, const tActor& foe, const Band& band) {
    float score = std::fabs(bot.x - foe.x) + 2.5f * std::fabs(bot.y - foe.y);
    if (!foe.isPunchableState()) score += 300.0f;
    if (foe.x < band.left - 60.0f || foe.x > band.right + 60.0f) score += 500.0f;
    return score;
}

// The arrow that turns the robot to face `foe`. Turning is a step towards it, and from nearer
// than a stride that step would carry the robot past it or onto it, turned away again; then
// it steps away first (unless the floor ends there), which leaves room for the turn.
int turnKey(const tBattleBot& bot, const tActor& foe, float stride, const Band& band) {
    constexpr float kStillBeside = 1.0f;  // px the turn must leave between the two
    const int towards = foe.x < bot.x ? Keys::LEFT : Keys::RIGHT;
    if (std::fabs(foe.x - bot.x) > stride + kStillBeside) return towards;
    const bool awayIsLeft = towards == Keys::RIGHT;
    const float awayX = awayIsLeft ? bot.x - stride : bot.x + stride;
    if (awayX < band.left || awayX > band.right) return towards;
    return awayIsLeft ? Keys::LEFT : Keys::RIGHT;
}

}  // namespace

int64_t Fighter::jabLandsAt(int64_t now) const {
    const int64_t steps = (100 + stepMs_ - 1) / stepMs_;
    return now + steps * stepMs_;
}

float Fighter::xWhenJabLands(const tBattleBot& bot, const tActor& foe, int64_t now) const {
    return xAfterSteps(foe, stepsBeforeBlow(foe, bot, now, jabLandsAt(now), stepMs_), stepMs_);
}

const Foe* Fighter::chooseTarget(const tBattleBot& bot, const std::vector<Foe>& foes) {
    const Band band = walkableBand(bot);
    const Foe* best = nullptr;
    const Foe* current = nullptr;
    float bestScore = 0;
    const auto held = target_.lock();
    for (const Foe& foe : foes) {
        const float score = targetScore(bot, *foe.actor, band);
        if (!best || score < bestScore) best = &foe, bestScore = score;
        if (foe.actor == held) current = &foe;
    }
    // Stay with the enemy in hand unless another is clearly better placed.
    constexpr float kLoyalty = 60.0f;
    if (current && targetScore(bot, *current->actor, band) <= bestScore + kLoyalty) best = current;
    if (best) target_ = best->actor;
    return best;
}

bool Fighter::mayJab(const tBattleBot& bot, const Foe& target, const std::vector<Foe>& foes, int64_t now) const {
    if (!target.actor->isPunchableState()) return false;
    const int64_t lands = jabLandsAt(now);
    if (const tBottleboss* boss = asBoss(target); boss && !bossWelcomesJab(*boss, lands + stepMs_)) return false;
    // Its own blow would come first; a jab that lands earlier knocks it out of the wind-up.
    if (strikeTime(target, bot, now) <= lands + stepMs_) return false;
    return firstStrike(foes, bot, now, target.actor.get()) - now > kJabMs + 2 * stepMs_ + 40;
}

KeyWish Fighter::keepPunching(const tBattleBot& bot, const std::vector<Foe>& foes, int64_t now, bool punchHeld) {
    if (bot.state != chainState_) {
        chainState_ = bot.state;
        chainPressed_ = false;
    }
    KeyWish wish;
    if (bot.state == States::PUNCH03) return wish;  // the chain's last blow
    const auto target = target_.lock();
    const bool onBoss = target && objectAs<tBottleboss>(target);
    const int64_t next = bot.state == States::PUNCH01 ? kCrossMs : kUppercutMs;
    const int64_t spare = firstStrike(foes, bot, now, target.get()) - now;
    const bool chain = !onBoss && bot.hitTarget && spare > kHitFrameMs + next + 2 * stepMs_;
    if (!chain) return wish;  // let go: the punch ends on its own

    // The chain wants Z held while the hitting frame shows (frame 1 of the jab, 2 of the
    // cross) and a fresh press waiting when the punch ends.
    const int hitFrame = bot.state == States::PUNCH01 ? 1 : 2;
    if (bot.frame < hitFrame) {
        if (punchHeld) wish.hold(Keys::Z);
        return wish;
    }
    if (chainPressed_) return wish.hold(Keys::Z);
    if (!punchHeld) {
        chainPressed_ = true;
        return wish.hold(Keys::Z);  // a press now is both held in the frame and waiting
    }
    if (bot.combo == 0) return wish.hold(Keys::Z);  // until the frame has seen it held
    return wish;  // let go for a pass; the press follows
}

KeyWish Fighter::approach(const tBattleBot& bot, const Foe& target) const {
    const tActor& foe = *target.actor;
    KeyWish wish;
    const tRoom& room = *bot.currentRoom;
    const float y = std::clamp(foe.y, room.yThreshold + 4.0f, room.height - 6.0f);
    const Band band = walkableBand(bot);
    if (closeEnough(bot, foe)) {
        if (!faces(bot, foe)) wish.hold(turnKey(bot, foe, stride(bot, stepMs_), band));
        steerTowards(bot, bot.x, y, 0, kLineUp, stepMs_, wish);  // only in depth
        return wish;
    }
    float side = bot.x >= foe.x ? 1.0f : -1.0f;
    float x = foe.x + side * kStandOff;
    if (x < band.left || x > band.right) {
        side = -side;
        x = foe.x + side * kStandOff;
    }
    x = std::clamp(x, band.left, band.right);
    steerTowards(bot, x, y, kStandTolerance, kLineUp, stepMs_, wish);
    return wish;
}

KeyWish Fighter::fight(const tBattleBot& bot, const std::vector<Foe>& foes, int64_t now, bool punchHeld) {
    KeyWish wish;
    if (isGrabbing(bot.state)) return wish.press(Keys::Z);  // walked into one: throw it
    if (isPunching(bot.state)) return keepPunching(bot, foes, now, punchHeld);
    const int64_t threat = firstStrike(foes, bot, now, nullptr);
    if (!canAct(bot)) {
        if (threat - now < kBlockWhileDownMs) wish.hold(Keys::X);
        return wish;
    }
    const Foe* target = chooseTarget(bot, foes);
    if (target && inPunchReach(bot, *target->actor, xWhenJabLands(bot, *target->actor, now), kReachMargin) &&
        mayJab(bot, *target, foes, now)) {
        if (bot.state == States::BLOCKING) return wish;  // let go of the block first
        wish.press(Keys::Z);
        // Z right after the robot turned makes the electroblast, as good a blow; but a shot
        // calms the boss's panic, so against it the press waits for the move buffer to empty.
        wish.shoot = target->kind != FoeKind::BOSS;
        return wish;
    }
    const int64_t lead = blockLead() + (bot.state == States::BLOCKING ? 150 : 0);
    if (threat - now <= lead) return wish.hold(Keys::X);
    if (target) return approach(bot, *target);
    return wish;
}

}  // namespace autopilot
