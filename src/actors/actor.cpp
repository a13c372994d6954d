/*
 * Runs one logic step of an actor by calling its current state's handler and then getFrame(), and
 * keeps the shared airborne motion of the flying states: integrate() moves alt and upVel under
 * gravity, and touchDown() grounds the actor once alt drops below zero.
 */
#include "actors/actor.h"

#include "app/delta.h"

namespace {
// Applied through Delta::Time(), so at 60 steps a second an upVel of 700 px/s reaches zero after
// 0.5 s.
constexpr float kGravity = 1400.0f;  // px/s², pulling upVel down
}

void tActor::update() {
    switch (state) {
        case States::IDLE: doStateIdle(); break;
        case States::WALKING: doStateWalking(); break;
        case States::RUNNING: doStateRunning(); break;
        case States::WAIT: doStateWait(); break;
        case States::PUNCH01: doStatePunch01(); break;
        case States::PUNCH02: doStatePunch02(); break;
        case States::PUNCH03: doStatePunch03(); break;
        case States::HIT01: doStateHit01(); break;
        case States::HIT02: doStateHit02(); break;
        case States::HIT03: doStateHit03(); break;
        case States::RECOVERING: doStateRecovering(); break;
        case States::BLOCKING: doStateBlocking(); break;
        case States::DEAD: doStateDead(); break;
        case States::KNOCKUP: doStateKnockup(); break;
        case States::GRABBED: doStateGrabbed(); break;
        case States::GRABBING_IDLE: doStateGrabbingIdle(); break;
        case States::GRABBING_WALK: doStateGrabbingWalk(); break;
        case States::GRABBING_JUMP: doStateGrabbingJump(); break;
        case States::THROWN: doStateThrown(); break;
        case States::JUMPING: doStateJumping(); break;
        case States::JUMPING_KICK: doStateJumpingKick(); break;
        case States::FALLING: doStateFalling(); break;
        case States::COLLAPSED: doStateCollapsed(); break;
        case States::SHOOTING: doStateShooting(); break;
        case States::JUMPKICK_RECOVER: doStateJumpkickRecover(); break;
        case States::JUMP_STRAIGHT_UP: doStateJumpStraightUp(); break;
        case States::JUMP_INTO_HOLE: doStateJumpIntoHole(); break;
        case States::FADEOUT: doStateFadeout(); break;
        case States::IDLEACTION: doStateIdleAction(); break;
        case States::ATTACKPREP: doStateAttackPrep(); break;
        case States::PANIC: doStatePanic(); break;
        case States::RESPAWN: doStateRespawn(); break;
        case States::RUN_PUNCH: doStateRunPunch(); break;
        // An unknown state behaves as standing still for the frame, and stays as it is.
        default: doStateIdle(); break;
    }
    // Runs after the handler, so the animation frame is picked for whatever state the handler has
    // just switched to.
    getFrame();
}

void tActor::getFrame() { frame = 0; }

void tActor::hideShadow() { showShadow = false; }

void tActor::unhideShadow() { showShadow = true; }

std::shared_ptr<tActor> tActor::self() { return std::static_pointer_cast<tActor>(shared_from_this()); }

bool tActor::hasLanded() const { return alt < 0; }

void tActor::land() {
    alt = 0;
    upVel = 0;
}

// Only grounds the actor; choosing the state after landing is left to the calling handler.
bool tActor::touchDown() {
    if (!hasLanded()) return false;
    land();
    return true;
}

void tActor::integrate() { integrate(kGravity); }

// With dt 0.016 s and upVel 500, alt rises by 8 px and upVel drops by 22.4 to 477.6.
void tActor::integrate(float gravity) {
    const float dt = Delta::Time();
    alt += upVel * dt;
    upVel -= gravity * dt;
}
