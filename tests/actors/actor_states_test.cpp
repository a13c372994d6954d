/*
 * Checks the tActor state machine: timed states that hand over to a successor once stateTimer
 * passes, setters that refuse entry from some states, and what entering a state resets. Each case
 * spawns an actor into the world list through ActorTest and enters a state by calling its setter
 * directly. It then advances the game with game.step, so the actor's own per-frame update reads
 * the state and its deadline. Deadlines are absolute times on the program clock, which
 * programNow() and program->time read. Loop cases remove their actor from the list at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_fixture.h"
#include "app/globals.h"
#include "app/program.h"

namespace {

// An actor that writes down which idle handler ran.
struct CountingActor : tActor {
    // Replaces the idle handler, so a test can count how often a frame sent the actor there.
    void doStateIdle() override { ++idleHandlerRuns; }
    int idleHandlerRuns = 0;
};

using ActorStatesTest = ActorTest;

// ---------------------------------------------------------------- timed states

struct TimedCase {
    std::string name;
    std::function<void(tActor&)> enter;
    // The state expected right after enter; ms is how long it lasts, and successor is the state
    // the frame at the deadline gives.
    int state;
    int ms;
    int successor;
};

TEST_F(ActorStatesTest, EachTimedStateLeavesForItsSuccessorExactlyWhenItsTimerPasses) {
    // Shooting takes no duration and lasts 333 ms; hit03 hands over to RECOVERING, attack prep to
    // PUNCH01, and all the others to IDLE.
    const TimedCase cases[] = {
        {"hit01", [](tActor& a) { a.setStateHit01(750); }, States::HIT01, 750, States::IDLE},
        {"hit02", [](tActor& a) { a.setStateHit02(750); }, States::HIT02, 750, States::IDLE},
        {"hit03", [](tActor& a) { a.setStateHit03(750); }, States::HIT03, 750, States::RECOVERING},
        {"recovering", [](tActor& a) { a.setStateRecovering(333); }, States::RECOVERING, 333, States::IDLE},
        {"wait", [](tActor& a) { a.setStateWait(1000); }, States::WAIT, 1000, States::IDLE},
        {"idle action", [](tActor& a) { a.setStateIdleAction(400); }, States::IDLEACTION, 400, States::IDLE},
        {"panic", [](tActor& a) { a.setStatePanic(600); }, States::PANIC, 600, States::IDLE},
        {"respawn", [](tActor& a) { a.setStateRespawn(250); }, States::RESPAWN, 250, States::IDLE},
        {"shooting", [](tActor& a) { a.setStateShooting(); }, States::SHOOTING, 333, States::IDLE},
        {"collapsed", [](tActor& a) { a.setStateCollapsed(500); }, States::COLLAPSED, 500, States::IDLE},
        {"attack prep", [](tActor& a) { a.setStateAttackPrep(300); }, States::ATTACKPREP, 300, States::PUNCH01},
    };
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto actor = spawn();
        c.enter(*actor);
        ASSERT_EQ(actor->state, c.state);

        // Stepping ms - 1 and then 1 pins the change to one frame: for hit01 the actor is still
        // HIT01 at 749 ms and IDLE at 750.
        game.step(c.ms - 1);
        EXPECT_EQ(actor->state, c.state) << "1 ms before the timer passes";
        game.step(1);
        EXPECT_EQ(actor->state, c.successor) << "when the timer passes";
        program->list.Remove(actor);
    }
}

TEST_F(ActorStatesTest, TheUppercutStaggerIsFollowedByTheLongRecovery) {
    auto actor = spawn();
    actor->setStateHit03(750);
    game.step(750);
    ASSERT_EQ(actor->state, States::RECOVERING);
    // The recovery after hit03 gets a deadline 1750 ms after the frame in which hit03 ended.
    EXPECT_EQ(actor->stateTimer, programNow() + 1750);
    game.step(1749);
    EXPECT_EQ(actor->state, States::RECOVERING);
    game.step(1);
    EXPECT_EQ(actor->state, States::IDLE);
}

TEST_F(ActorStatesTest, ADeadActorLeavesTheWorldWhenItsTimerPasses) {
    auto actor = spawn();
    // A dead actor has no successor state; it is removed from the world list, still present at 749
    // ms and gone at 750.
    actor->setStateDead(750);
    game.step(749);
    EXPECT_TRUE(program->list.Contains(actor));
    game.step(1);
    EXPECT_FALSE(program->list.Contains(actor));
}

TEST_F(ActorStatesTest, EnteringAStateAgainRestartsItsTimer) {
    auto actor = spawn();
    actor->setStateHit01(750);
    game.step(500);
    // Re-entered at 500 ms, the deadline moves to 500 + 750 = 1250, so the actor is still HIT01 at
    // 1000 ms and goes idle at 1250.
    actor->setStateHit01(750);
    game.step(500);
    EXPECT_EQ(actor->state, States::HIT01);
    game.step(250);
    EXPECT_EQ(actor->state, States::IDLE);
}

TEST_F(ActorStatesTest, AnUnknownStateBehavesAsIdleForTheFrameAndStaysAsItIs) {
    // Values outside the known states, a negative one included.
    for (int unknown : {32, 999, 1001, -1}) {
        auto actor = spawn<CountingActor>();
        actor->state = unknown;
        actor->frame = 3;
        game.step();
        EXPECT_EQ(actor->state, unknown);
        // Exactly one idle handler call for the frame, while state keeps its unknown value.
        EXPECT_EQ(actor->idleHandlerRuns, 1) << "state " << unknown;
        EXPECT_EQ(actor->frame, 0) << "the frame logic still runs";
        program->list.Remove(actor);
    }
}

// ---------------------------------------------------------------- guarded setters

TEST_F(ActorStatesTest, RunningIsRefusedOutsideIdleAndWalkingWithoutTouchingAnything) {
    // Each setter here leaves the actor outside IDLE and WALKING.
    const std::vector<std::pair<std::string, std::function<void(tActor&)>>> refused = {
        {"punch01", [](tActor& a) { a.setStatePunch01(); }},
        {"hit01", [](tActor& a) { a.setStateHit01(750); }},
        {"jumping", [](tActor& a) { a.setStateJumping(); }},
        {"blocking", [](tActor& a) { a.setStateBlocking(); }},
        {"wait", [](tActor& a) { a.setStateWait(1000); }},
    };
    for (const auto& [name, enter] : refused) {
        SCOPED_TRACE(name);
        auto actor = spawn();
        enter(*actor);
        // Marker values: a refused setStateRunning must change none of them.
        actor->frame = 2;
        actor->speed = 33;
        actor->animTimer = 12345;
        const int before = actor->state;
        actor->setStateRunning();
        EXPECT_EQ(actor->state, before);
        EXPECT_EQ(actor->frame, 2);
        EXPECT_EQ(actor->speed, 33);
        EXPECT_EQ(actor->animTimer, 12345);
        program->list.Remove(actor);
    }
}

TEST_F(ActorStatesTest, RunningStartsFromIdleOrWalkingAtRunSpeed) {
    for (bool walking : {false, true}) {
        auto actor = spawn();
        actor->setStateIdle();
        if (walking) actor->setStateWalking();
        actor->frame = 2;
        // Accepted, the call resets frame, sets speed to 600 (the maxRunSpeed spawn gives) and
        // puts the animation deadline 200 ms ahead.
        actor->setStateRunning();
        EXPECT_EQ(actor->state, States::RUNNING);
        EXPECT_EQ(actor->frame, 0);
        EXPECT_EQ(actor->speed, 600);
        EXPECT_EQ(actor->animTimer, program->time + 200);
        program->list.Remove(actor);
    }
}

TEST_F(ActorStatesTest, ShootingIsRefusedFromHit01ButStillResetsTheFrame) {
    auto actor = spawn();
    actor->setStateHit01(750);
    // Kept to show that a refused shooting leaves the HIT01 deadline alone while still resetting
    // frame.
    const int timer = actor->stateTimer;
    actor->frame = 2;
    EXPECT_FALSE(actor->setStateShooting());
    EXPECT_EQ(actor->state, States::HIT01);
    EXPECT_EQ(actor->stateTimer, timer);
    EXPECT_EQ(actor->frame, 0);
}

TEST_F(ActorStatesTest, ShootingIsAcceptedFromIdleWalkingAndTheJab) {
    const std::vector<std::function<void(tActor&)>> sources = {
        [](tActor& a) { a.setStateIdle(); },
        [](tActor& a) { a.setStateWalking(); },
        [](tActor& a) { a.setStatePunch01(); },
    };
    for (const auto& enter : sources) {
        auto actor = spawn();
        enter(*actor);
        EXPECT_TRUE(actor->setStateShooting());
        EXPECT_EQ(actor->state, States::SHOOTING);
        // An accepted shooting always ends 333 ms from now.
        EXPECT_EQ(actor->stateTimer, programNow() + 333);
        program->list.Remove(actor);
    }
}

TEST_F(ActorStatesTest, RespawnWithoutADurationKeepsTheOldTimer) {
    auto actor = spawn();
    // stateTimer is an int and programNow() an int64_t, hence the cast; the deadline is 10 ms in
    // the past.
    actor->stateTimer = static_cast<int>(programNow() - 10);  // already passed
    // A duration of 0 enters RESPAWN without touching stateTimer, so the old deadline decides when
    // it ends.
    actor->setStateRespawn(0);
    EXPECT_EQ(actor->stateTimer, programNow() - 10);
    EXPECT_EQ(actor->state, States::RESPAWN);
    game.step(1);
    EXPECT_EQ(actor->state, States::IDLE) << "the old deadline has passed: idle on the next frame";

    auto later = spawn();
    // With a deadline 200 ms ahead, respawn is still RESPAWN at 199 ms and IDLE at 200.
    later->stateTimer = static_cast<int>(programNow() + 200);
    later->setStateRespawn(0);
    game.step(199);
    EXPECT_EQ(later->state, States::RESPAWN);
    game.step(1);
    EXPECT_EQ(later->state, States::IDLE);
}

TEST_F(ActorStatesTest, GoingIdleClearsTheOrderAndTheLinksButKeepsTheAltitude) {
    // holder only serves as a non-null actor for the grab links.
    auto holder = spawn(300, 500);
    auto actor = spawn();
    actor->alt = 120;
    actor->upVel = 300;
    actor->xVel = 5;
    actor->yVel = -40;
    actor->targetX = 10;
    actor->targetY = 20;
    actor->aiState = 2;
    actor->aiTactic = 102;
    actor->avoidMovingIntoPunch = true;
    actor->showShadow = false;
    actor->grabber = holder;
    actor->grabbee = holder;
    actor->frame = 2;
    // Of the motion values only alt survives going idle: the lifted actor stays at 120 while its
    // velocities drop to 0.
    actor->setStateIdle();

    EXPECT_EQ(actor->state, States::IDLE);
    EXPECT_EQ(actor->alt, 120);
    EXPECT_EQ(actor->upVel, 0);
    EXPECT_EQ(actor->xVel, 0);
    EXPECT_EQ(actor->yVel, 0);
    EXPECT_EQ(actor->targetX, 0);
    EXPECT_EQ(actor->targetY, 0);
    EXPECT_EQ(actor->aiState, 0);
    EXPECT_EQ(actor->aiTactic, 0);
    EXPECT_FALSE(actor->avoidMovingIntoPunch);
    EXPECT_TRUE(actor->showShadow);
    EXPECT_FALSE(actor->grabber);
    EXPECT_FALSE(actor->grabbee);
    EXPECT_EQ(actor->frame, 0);
    EXPECT_EQ(actor->speed, 75);
}

TEST_F(ActorStatesTest, AHitOnTheGroundStopsAllMotion) {
    // All three hit setters ground the actor: alt 50 and velocities 100 all end at 0.
    for (auto enter : {&tActor::setStateHit01, &tActor::setStateHit02, &tActor::setStateHit03}) {
        auto actor = spawn();
        actor->alt = 50;
        actor->upVel = actor->xVel = actor->yVel = 100;
        (actor.get()->*enter)(750);
        EXPECT_EQ(actor->alt, 0);
        EXPECT_EQ(actor->upVel, 0);
        EXPECT_EQ(actor->xVel, 0);
        EXPECT_EQ(actor->yVel, 0);
        program->list.Remove(actor);
    }
}

}  // namespace

namespace {

TEST_F(ActorStatesTest, WalkingWithAHeldActorKeepsHoldingTheSameOne) {
    auto holder = spawn(300, 500);
    auto held = spawn(300, 501);
    auto other = spawn(600, 500);
    // holder first holds held, then is asked to walk with other.
    holder->setStateGrabbingIdle(held);
    // While holding someone, setStateGrabbingWalk keeps held as grabbee and ignores its argument,
    // yet it still sets the state, speed 75 and a 200 ms animation deadline.
    holder->setStateGrabbingWalk(other);
    EXPECT_EQ(holder->grabbee, held);
    EXPECT_EQ(holder->state, States::GRABBING_WALK);
    EXPECT_EQ(holder->speed, 75);
    EXPECT_EQ(holder->animTimer, program->time + 200);

    // With grabbee cleared, the same call takes the actor passed in.
    holder->grabbee = nullptr;
    holder->setStateGrabbingWalk(other);
    EXPECT_EQ(holder->grabbee, other) << "with empty hands it takes the one it is given";
}

}  // namespace
