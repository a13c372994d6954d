/*
 * Watches the walk out to the right, and when the robot stays still at the room's edge it plays a
 * scripted escape, one phase per pass. It taps left, lets go, taps left again to run, then punches
 * while running. It waits for idle before walking again.
 */
#include "autopilot/exit_nudge.h"

#include "player/battlebot.h"
#include "world/room.h"

namespace autopilot {
namespace {

constexpr float kLookAhead = 20.0f;     // px a walking step looks ahead
constexpr int kStuckPasses = 4;
constexpr int64_t kGiveUpMs = 1500;     // a phase that takes longer starts the walk again

}  // namespace

void ExitNudge::enter(Phase phase, int64_t now) {
    phase_ = phase;
    phaseSince_ = now;
}

KeyWish ExitNudge::adjust(const tBattleBot& bot, const KeyWish& walk, int64_t now) {
    // Any phase other than the walk that lasts over 1500 ms is dropped. This way a state the
    // script waits for that never comes cannot hold the robot.
    if (phase_ != Phase::WALK && now - phaseSince_ > kGiveUpMs) enter(Phase::WALK, now);
    KeyWish wish;
    switch (phase_) {
    case Phase::WALK: {
        const bool outRight = walk.holds(Keys::RIGHT) && !walk.holds(Keys::LEFT);
        const bool onFoot = bot.state == States::IDLE || bot.state == States::WALKING;
        const bool atEdge = bot.x + kLookAhead >= bot.currentRoom->width - 0.5f;
        // Four passes in a row at the same x, walking right at the edge on foot, trigger the
        // nudge. Any move, or any other state, resets the count to 0.
        stillPasses_ = outRight && onFoot && atEdge && bot.x == lastX_ ? stillPasses_ + 1 : 0;
        lastX_ = bot.x;
        if (stillPasses_ < kStuckPasses) return walk;
        stillPasses_ = 0;
        ++nudges_;
        enter(Phase::TAP, now);
        return wish.press(Keys::LEFT);
    }
    case Phase::TAP:
        enter(Phase::PAUSE, now);
        return wish;  // let go
    case Phase::PAUSE:
        enter(Phase::RUN, now);
        wish.press(Keys::LEFT);
        wish.run = true;  // the second tap: run
        return wish;
    case Phase::RUN:
        if (bot.state == States::RUNNING) {
            enter(Phase::DASH, now);
            return wish.hold(Keys::LEFT).press(Keys::Z);
        }
        return wish.hold(Keys::LEFT);
    case Phase::DASH:
        if (bot.state == States::RUN_PUNCH) enter(Phase::SETTLE, now);
        return wish;
    case Phase::SETTLE:
        if (bot.state == States::IDLE) enter(Phase::WALK, now);
        return wish;
    }
    return walk;
}

}  // namespace autopilot
