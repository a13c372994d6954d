// The flying states of every actor: jumps, the jump kick, knock-ups, throws and falls.
// Each handler first tests for landing (strictly below the floor), then integrates.

#include <cmath>

#include "actors/actor.h"
#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/sfx.h"
#include "platform/platform.h"

namespace {
constexpr float kJumpSpeed = 500.0f;          // px/s up: jumps and the hop into a hole
constexpr float kJumpStraightUpSpeed = 1500.0f;
constexpr float kThrowUpSpeed = 300.0f;
constexpr float kThrowFlySpeed = 750.0f;      // px/s along x
constexpr float kKnockupPushSpeed = 400.0f;   // px/s along x, away from the attacker
constexpr float kKnockupDepthDrift = -4.0f;   // per s, times the depth gap to the attacker
constexpr float kHoleDepth = -600.0f;         // px below the floor where a fall into a hole ends
constexpr int kJumpKickAnimMs = 150;
constexpr int kKnockupLandRecoverMs = 333;
constexpr int kDeathMs = 750;
constexpr int kFallLandHitMs = 333;
constexpr float kThrowLandingDamage = 33.0f;
constexpr float kBowlingDamage = 66.0f;
constexpr float kBowlingReachX = 70.0f;       // px, strict
constexpr float kBowlingReachY = 20.0f;       // px, strict
constexpr int kBowledOverMs = 750;
}  // namespace

// jumps ----------------------------------------------------------------------------------------

void tActor::enterFlight(int flyingState, float upSpeed) {
    state = flyingState;
    upVel = upSpeed;
}

void tActor::setStateJumping() { enterFlight(States::JUMPING, kJumpSpeed); }

void tActor::doStateJumping() {
    if (touchDown()) setStateIdle();
    else integrate();
}

void tActor::setStateJumpingKick() {
    state = States::JUMPING_KICK;
    animTimer = static_cast<int>(program->time + kJumpKickAnimMs);
    // upVel stays: the kick carries on the jump it started from
}

void tActor::doStateJumpingKick() {
    if (touchDown()) setStateIdle();
    else if (checkForSingleHit(true)) setStateJumpkickRecover();
    else integrate();
}

void tActor::setStateJumpkickRecover() { enterFlight(States::JUMPKICK_RECOVER, 0); }

// It comes down as a plain jump does, whatever the kind's own jump does.
void tActor::doStateJumpkickRecover() { tActor::doStateJumping(); }

void tActor::setStateJumpStraightUp() { enterFlight(States::JUMP_STRAIGHT_UP, kJumpStraightUpSpeed); }

void tActor::doStateJumpStraightUp() {
    if (upVel <= 0) {
        setStateJumpkickRecover();
        return;
    }
    integrate();
}

void tActor::setStateJumpIntoHole() { enterFlight(States::JUMP_INTO_HOLE, kJumpSpeed); }

void tActor::doStateJumpIntoHole() {
    if (alt < kHoleDepth) {
        land();
        setStateIdle();
        return;
    }
    integrate();  // no floor here: the actor drops through it
}

void tActor::setStateFalling() { enterFlight(States::FALLING, 0); }

void tActor::doStateFalling() {
    if (touchDown()) setStateHit03(kFallLandHitMs);
    else integrate();
}

// knocked into the air -------------------------------------------------------------------------

namespace {
int knockupSpeed(float power) {
    return RandomInt(static_cast<int>(power - power / 5), static_cast<int>(power + power / 5));
}
}  // namespace

// A blow lifts the actor as a shot does: away from where the attacker stands and faces.
void tActor::setStateKnockup(const tActor& attacker, float power) {
    tActor::setStateKnockupProjectile(attacker, power);
}

void tActor::setStateKnockupProjectile(const tObject& source, float power) {
    frame = 0;
    state = States::KNOCKUP;
    upVel = static_cast<float>(knockupSpeed(power));
    yVel = (source.y - y) * kKnockupDepthDrift;
    attackerFacing = source.facing;
}

void tActor::doStateKnockup() {
    if (touchDown()) {
        yVel = 0;
        if (health < 1) setStateDead(kDeathMs);
        else setStateRecovering(kKnockupLandRecoverMs);
        return;
    }
    integrate();
    const float dt = Delta::Time();
    const float push = kKnockupPushSpeed * dt;
    if (attackerFacing == Constants::FACING_LEFT && checkMoveableStep(Constants::DIR_LEFT, push)) x -= push;
    if (attackerFacing == Constants::FACING_RIGHT && checkMoveableStep(Constants::DIR_RIGHT, push)) x += push;
    const float drift = yVel * dt;
    if (yVel < 0 && checkMoveableStep(Constants::DIR_UP, -drift)) shiftDepth(drift);
    if (yVel >= 0 && checkMoveableStep(Constants::DIR_DOWN, drift)) shiftDepth(drift);
}

// thrown ---------------------------------------------------------------------------------------

void tActor::setStateThrown(int direction) {
    state = States::THROWN;
    upVel = kThrowUpSpeed;
    // The thrown actor looks back at its thrower while it flies away from it.
    facing = direction == Constants::FACING_LEFT ? Constants::FACING_RIGHT : Constants::FACING_LEFT;
}

void tActor::doStateThrown() {
    if (touchDown()) {
        PlayOnChannel(Sfx::sndUppercut, nullptr);
        applyDamage(kThrowLandingDamage);
        if (health > 0) setStateRecovering(kKnockupLandRecoverMs);
        return;
    }
    integrate();

    // Backwards, away from the thrower; a throw is not held back by the room's bounds.
    const float dt = Delta::Time();
    if (facing == Constants::FACING_LEFT) x += kThrowFlySpeed * dt;
    if (facing == Constants::FACING_RIGHT) x -= kThrowFlySpeed * dt;

    // Bowling: everyone in the way is knocked over once (a bowled actor reels in HIT01).
    for (ObjectPtr entry : program->list) {
        auto other = objectAs<tActor>(entry);
        if (!other || other.get() == this || grabber == other) continue;
        if (other->currentRoom != currentRoom) continue;
        if (std::abs(x - other->x) >= kBowlingReachX || std::abs(y - other->y) >= kBowlingReachY) continue;
        if (!other->isPunchableState() || other->state == States::HIT01) continue;
        PlayOnChannel(Sfx::sndJab, nullptr);
        other->applyDamage(kBowlingDamage);
        if (other->health > 0) other->setStateHit01(kBowledOverMs);
    }
}
