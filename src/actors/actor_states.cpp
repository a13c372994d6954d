// The ground states of every actor: each setter next to its handler.

#include "actors/actor.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"

namespace {
// HIT03 alone does not go straight back to idle: when its timer runs out the actor staggers in
// RECOVERING for this long, then goes idle.
constexpr int kAfterHit03RecoverMs = 1750;  // the long stagger after an uppercut
constexpr int kShootingMs = 333;
constexpr int kStepAnimMs = 200;            // first animation step of walking and running
}  // namespace

// stateTimer holds an absolute program time, not a duration: at time 5000 a call with 333 sets it
// to 5333, truncated to int.
void tActor::setStateTimer(int ms) { stateTimer = static_cast<int>(program->getTime() + ms); }

void tActor::enterTimedState(int timedState, int ms) {
    state = timedState;
    frame = 0;
    setStateTimer(ms);
}

// Shared by the timed states' handlers: once stateTimer has passed, the actor goes idle, which
// also drops both hold links and clears the velocities.
void tActor::idleWhenTimeIsUp() {
    if (timerElapsed(stateTimer, 0)) setStateIdle();
}

void tActor::enterHit(int hitState, int ms) {
    // Unlike setStateIdle, a hit also zeroes alt, so an actor struck in the air is put back on the
    // floor.
    upVel = yVel = xVel = 0;
    alt = 0;
    enterTimedState(hitState, ms);
}

// IDLE ---------------------------------------------------------------------------------------

void tActor::setStateIdle() {
    state = States::IDLE;
    frame = 0;
    speed = maxWalkSpeed;
    targetX = targetY = 0;
    setAiState(0);
    setAiTactic(0);
    grabber = nullptr;
    grabbee = nullptr;
    avoidMovingIntoPunch = false;
    showShadow = true;
    upVel = xVel = yVel = 0;
    // alt stays: an actor that goes idle in the air keeps its height
}

void tActor::doStateIdle() { makeDecision(); }

void tActor::setStateIdleAction(int ms) {
    // setStateIdle runs first to reset the actor and sets state to IDLE, so IDLEACTION must be
    // written after it or it would be lost.
    setStateIdle();
    setStateTimer(ms);
    state = States::IDLEACTION;
}

void tActor::doStateIdleAction() { idleWhenTimeIsUp(); }

void tActor::setStateWait(int ms) { enterTimedState(States::WAIT, ms); }

void tActor::doStateWait() { idleWhenTimeIsUp(); }

// walking and running on an order -------------------------------------------------------------

void tActor::setStateWalking() {
    state = States::WALKING;
    frame = 0;
    // animTimer is the program time of the first animation step, 200 ms from now.
    animTimer = static_cast<int>(program->time + kStepAnimMs);
    speed = maxWalkSpeed;
}

void tActor::doStateWalking() { performAIStateAction(); }

void tActor::setStateRunning() { startRunning(kStepAnimMs); }

void tActor::startRunning(int firstStepMs) {
    // Only an idle or walking actor starts running; from any other state the call does nothing.
    if (state != States::WALKING && state != States::IDLE) return;
    state = States::RUNNING;
    frame = 0;
    animTimer = static_cast<int>(program->time + firstStepMs);
    speed = maxRunSpeed;
}

void tActor::doStateRunning() { performAIStateAction(); }

// punches: each kind advances its punch and lands the hit in its own frame logic ----------------

void tActor::enterPunch(int punchState) {
    state = punchState;
    frame = 0;
    animTimer = static_cast<int>(program->time + kPunchWindUpMs);
}

void tActor::setStatePunch01() { enterPunch(States::PUNCH01); }

void tActor::doStatePunch01() {}

void tActor::setStatePunch02() { enterPunch(States::PUNCH02); }

void tActor::doStatePunch02() {}

void tActor::setStatePunch03() { enterPunch(States::PUNCH03); }

void tActor::doStatePunch03() {}

void tActor::setStateAttackPrep(int ms) { enterTimedState(States::ATTACKPREP, ms); }

void tActor::doStateAttackPrep() {
    // The wind-up ends in the first punch rather than in idle.
    if (timerElapsed(stateTimer, 0)) setStatePunch01();
}

void tActor::setStateRunPunch() {
    state = States::RUN_PUNCH;
    frame = 0;
}

void tActor::doStateRunPunch() {}

bool tActor::setStateShooting() {
    frame = 0;
    // Shooting starts only from IDLE, WALKING or PUNCH01; otherwise false comes back and the state
    // is kept.
    if (state != States::IDLE && state != States::WALKING && state != States::PUNCH01) return false;
    setStateTimer(kShootingMs);
    state = States::SHOOTING;
    return true;
}

void tActor::doStateShooting() { idleWhenTimeIsUp(); }

void tActor::setStateBlocking() {
    state = States::BLOCKING;
    frame = 0;
}

void tActor::doStateBlocking() {}

// taking hits --------------------------------------------------------------------------------

void tActor::setStateHit01(int ms) { enterHit(States::HIT01, ms); }

void tActor::doStateHit01() { idleWhenTimeIsUp(); }

void tActor::setStateHit02(int ms) { enterHit(States::HIT02, ms); }

void tActor::doStateHit02() { idleWhenTimeIsUp(); }

void tActor::setStateHit03(int ms) { enterHit(States::HIT03, ms); }

void tActor::doStateHit03() {
    if (timerElapsed(stateTimer, 0)) setStateRecovering(kAfterHit03RecoverMs);
}

void tActor::setStateRecovering(int ms) { enterTimedState(States::RECOVERING, ms); }

void tActor::doStateRecovering() { idleWhenTimeIsUp(); }

void tActor::setStatePanic(int ms) { enterTimedState(States::PANIC, ms); }

void tActor::doStatePanic() { idleWhenTimeIsUp(); }

void tActor::setStateCollapsed(int ms) {
    // frame is left as it is here, unlike the other timed states.
    state = States::COLLAPSED;
    setStateTimer(ms);
}

void tActor::doStateCollapsed() { idleWhenTimeIsUp(); }

void tActor::setStateDead(int ms) { enterTimedState(States::DEAD, ms); }

void tActor::doStateDead() {
    // A dead actor does not go idle: when its timer passes, killMe runs.
    if (timerElapsed(stateTimer, 0)) killMe();
}

// coming back --------------------------------------------------------------------------------

void tActor::setStateRespawn(int ms) {
    state = States::RESPAWN;
    frame = 0;
    // With ms of 0 or less stateTimer keeps its old value, so respawning ends as soon as that
    // earlier time has passed.
    if (ms > 0) setStateTimer(ms);
}

void tActor::doStateRespawn() { idleWhenTimeIsUp(); }

void tActor::setStateFadeout() { state = States::FADEOUT; }

void tActor::doStateFadeout() {}
