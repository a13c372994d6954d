/*
 * Checks how actors fly in their airborne states: plain and straight-up jumps, jump kicks, falls
 * into a hole, knock-ups and throws. Each test spawns actors through the fixture and moves program
 * time on with game.step, in milliseconds, then reads the state, altitude (alt, upward positive)
 * and upward speed. The expected numbers follow from a jump speed of 500 px/s and gravity of 1400
 * px/s², with each step moving by the speed from before gravity acts. Sounds are checked through
 * the headless sound log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/actor_fixture.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/sfx.h"
#include "platform/headless/headless.h"
#include "world/room.h"

namespace {

using ActorAirborneTest = ActorTest;

// Counts the starts in the headless log that carry this sound's name; tests compare a count taken
// before an action with one taken after it.
int timesPlayed(const SoundPtr& sound) {
    const auto& log = headless::SoundLog();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const headless::SoundStart& s) {
        return s.name == sound->name;
    }));
}

// In one 20 ms step, alt gains 500 × 0.020 = 10 px from the starting speed, and only then does
// gravity take 1400 × 0.020 = 28 px/s off it, leaving 472.
TEST_F(ActorAirborneTest, AJumpRisesWithTheOldSpeedBeforeGravityActs) {
    auto actor = spawn();
    actor->setStateJumping();
    game.step(20);
    EXPECT_NEAR(actor->alt, 500 * 0.020, 1e-3) << "alt moves with the speed from before this step";
    EXPECT_NEAR(actor->upVel, 500 - 1400 * 0.020, 1e-3);
}

// Landing needs alt below 0. Step one leaves alt at 0 with upVel -28, step two takes alt to -0.56,
// and only the third step finds it under the floor, lands, and resets alt and upVel.
TEST_F(ActorAirborneTest, StandingExactlyOnTheFloorStillCountsAsInTheAir) {
    auto actor = spawn();
    actor->setStateJumping();
    actor->upVel = 0;  // at the top of a jump that peaks on the floor
    game.step(20);
    EXPECT_EQ(actor->state, States::JUMPING) << "alt 0 is not below the floor";
    EXPECT_EQ(actor->alt, 0);
    game.step(20);
    EXPECT_EQ(actor->state, States::JUMPING);
    EXPECT_LT(actor->alt, 0) << "drawn a little below the floor for one frame";
    game.step(20);
    EXPECT_EQ(actor->state, States::IDLE);
    EXPECT_EQ(actor->alt, 0);
    EXPECT_EQ(actor->upVel, 0);
}

TEST_F(ActorAirborneTest, AJumpLandsAfterItsFlightTime) {
    auto actor = spawn();
    actor->setStateJumping();
    // The 5000 ms cap ends the loop if the actor never lands; the state check below then fails.
    const int64_t start = programNow();
    while (actor->state == States::JUMPING && programNow() - start < 5000) game.step(5);
    EXPECT_EQ(actor->state, States::IDLE);
    // The flight should take 2 × 500 / 1400 s, about 714 ms; 5 ms steps plus the one-frame-late
    // landing stay within the 15 ms allowed.
    EXPECT_NEAR(programNow() - start, 1000.0 * 2 * 500 / 1400, 15) << "up and down at 1400 px/s²";
}

// One airborne state to land from: how to enter it, its health, and the state and stateTimer
// offset expected just after landing.
struct LandingCase {
    std::string name;
    std::function<void(tActor&)> enter;
    float health;
    int successor;
    int successorMs;  // 0: untimed
};

TEST_F(ActorAirborneTest, EachFlyingStateLandsIntoItsSuccessor) {
    // The attacker that the knock-up cases are pushed away from; it is spawned once and kept for
    // every case.
    auto attacker = spawn(600, 520);
    const LandingCase cases[] = {
        {"jumping", [](tActor& a) { a.setStateJumping(); }, 200, States::IDLE, 0},
        {"jump kick", [](tActor& a) { a.setStateJumpingKick(); }, 200, States::IDLE, 0},
        {"kick recovery", [](tActor& a) { a.setStateJumpkickRecover(); }, 200, States::IDLE, 0},
        {"falling", [](tActor& a) { a.setStateFalling(); }, 200, States::HIT03, 333},
        {"knocked up", [&](tActor& a) { a.setStateKnockup(*attacker, 250); }, 200, States::RECOVERING, 333},
        {"knocked up, no health", [&](tActor& a) { a.setStateKnockup(*attacker, 250); }, 0.5f, States::DEAD, 750},
        {"thrown", [](tActor& a) { a.setStateThrown(Constants::FACING_LEFT); }, 200, States::RECOVERING, 333},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto actor = spawn();
        actor->health = c.health;
        c.enter(*actor);
        // Starting just under the floor and still falling, a single 16 ms step must land the
        // actor, whatever state it was in.
        actor->alt = -0.5f;
        actor->upVel = -300;
        actor->yVel = 40;
        game.step(16);
        EXPECT_EQ(actor->state, c.successor);
        EXPECT_EQ(actor->alt, 0);
        EXPECT_EQ(actor->upVel, 0);
        if (c.successorMs) {
            EXPECT_EQ(actor->stateTimer, programNow() + c.successorMs);
        }
        // Removed from the world list so it does not linger among the actors of later cases.
        program->list.Remove(actor);
    }
}

TEST_F(ActorAirborneTest, TheJumpStraightUpRisesForAboutASecondThenFalls) {
    auto actor = spawn();
    actor->setStateJumpStraightUp();
    const int64_t start = programNow();
    while (actor->state == States::JUMP_STRAIGHT_UP && programNow() - start < 5000) game.step(5);
    EXPECT_EQ(actor->state, States::JUMPKICK_RECOVER);
    // A rise of 1500 / 1400 s, about 1071 ms, fits an upward speed of 1500 px/s; at that speed the
    // peak is 1500² / 2800, about 804 px, above the 700 checked.
    EXPECT_NEAR(programNow() - start, 1000.0 * 1500 / 1400, 10);
    EXPECT_EQ(actor->upVel, 0) << "the fall starts from rest";
    EXPECT_GT(actor->alt, 700);

    while (actor->state == States::JUMPKICK_RECOVER && programNow() - start < 10000) game.step(5);
    // From the peak it falls in the kick-recovery state, which lands idle just like a jump.
    EXPECT_EQ(actor->state, States::IDLE);
    EXPECT_EQ(actor->alt, 0);
}

TEST_F(ActorAirborneTest, AJumpIntoAHoleFallsThroughTheFloorUntil600Below) {
    auto actor = spawn();
    actor->setStateJumpIntoHole();
    float lowest = 0;
    // The cap is on absolute program time and ends the loop if the state never ends; lowest is
    // read before each step, so it only holds alts seen while the hole jump is still running.
    while (actor->state == States::JUMP_INTO_HOLE && programNow() < 10000) {
        lowest = std::min(lowest, actor->alt);
        game.step(5);
    }
    EXPECT_LT(lowest, -600) << "no floor stops it";
    EXPECT_GT(lowest, -610) << "it ends on the first frame that finds it below -600";
    EXPECT_EQ(actor->state, States::IDLE);
    EXPECT_EQ(actor->alt, 0);
    EXPECT_EQ(actor->upVel, 0);
}

// A kicker whose kick lands whenever it is tried.
struct LandingKicker : tActor {
    // Every attempt is counted and its knock-up flag kept; returning true makes each kick land
    // with no victim needed.
    bool checkForSingleHit(bool knockup) override {
        ++kicks;
        knockedUp = knockup;
        return true;
    }
    int kicks = 0;
    bool knockedUp = false;
};

TEST_F(ActorAirborneTest, AJumpKickCarriesOnTheJumpAndStopsRisingWhenItLands) {
    auto kicker = spawn<LandingKicker>();
    kicker->setStateJumping();
    // Only 100 ms into the jump, so the actor is still rising when the kick starts.
    game.step(100);
    const float alt = kicker->alt, upVel = kicker->upVel;
    kicker->setStateJumpingKick();
    EXPECT_EQ(kicker->upVel, upVel) << "the kick keeps the jump's speed";
    EXPECT_EQ(kicker->animTimer, program->time + 150);

    game.step(16);
    EXPECT_EQ(kicker->kicks, 1);
    EXPECT_TRUE(kicker->knockedUp) << "a kick knocks its victim up";
    EXPECT_EQ(kicker->state, States::JUMPKICK_RECOVER);
    EXPECT_EQ(kicker->alt, alt) << "no flight in the frame the kick lands";
    EXPECT_EQ(kicker->upVel, 0) << "it drops from where it kicked";
}

TEST_F(ActorAirborneTest, AJumpKickThatMissesFliesOnAndLandsIdle) {
    auto kicker = spawn();
    kicker->setStateJumping();
    kicker->setStateJumpingKick();
    game.step(16);
    EXPECT_EQ(kicker->state, States::JUMPING_KICK);
    // The kick misses here, so flight goes on as a jump's would: 500 × 0.016 = 8 px up in one 16
    // ms step.
    EXPECT_NEAR(kicker->alt, 500 * 0.016, 1e-3);
    while (kicker->state == States::JUMPING_KICK && programNow() < 5000) game.step(5);
    EXPECT_EQ(kicker->state, States::IDLE);
    EXPECT_EQ(kicker->alt, 0);
}

// ---------------------------------------------------------------- knock-up

TEST_F(ActorAirborneTest, KnockUpSpeedsCoverTheirWholeInclusiveRange) {
    struct Case { float power; int lowest; int highest; };
    // Each speed is drawn from 0.8 to 1.2 times the power, and 3000 draws are expected to reach
    // both ends; for power 7, the bounds 5.6 and 8.4 become 5 and 8 once cast to int.
    const Case cases[] = {{250, 200, 300}, {300, 240, 360}, {500, 400, 600}, {7, 5, 8}};
    auto attacker = spawn(600, 520);
    auto actor = spawn();
    for (const Case& c : cases) {
        int lowest = INT_MAX, highest = INT_MIN;
        for (int draw = 0; draw < 3000; ++draw) {
            actor->setStateKnockup(*attacker, c.power);
            lowest = std::min(lowest, static_cast<int>(actor->upVel));
            highest = std::max(highest, static_cast<int>(actor->upVel));
        }
        EXPECT_EQ(lowest, c.lowest) << "power " << c.power;
        EXPECT_EQ(highest, c.highest) << "power " << c.power;
    }
}

TEST_F(ActorAirborneTest, AKnockedUpActorDriftsAwayFromItsAttackerInDepth) {
    struct Case { float attackerDy; float driftPerSecond; };
    // attacker 10 px further down (towards the viewer): the victim drifts up the screen at 40 px/s
    const Case cases[] = {{10, -40}, {-25, 100}, {0, 0}};
    for (const Case& c : cases) {
        auto actor = spawn(400, 520);
        auto attacker = spawn(500, 520 + c.attackerDy);
        attacker->facing = Constants::FACING_LEFT;
        actor->setStateKnockup(*attacker, 250);
        EXPECT_EQ(actor->yVel, c.driftPerSecond);
        EXPECT_EQ(actor->attackerFacing, Constants::FACING_LEFT);
        EXPECT_EQ(actor->state, States::KNOCKUP);
        EXPECT_EQ(actor->frame, 0);

        game.step(20);
        EXPECT_NEAR(actor->y, 520 + c.driftPerSecond * 0.020, 1e-3) << "attacker dy " << c.attackerDy;
        // The attacker faces left, so x drops by 400 × 0.020 = 8 px in 20 ms.
        EXPECT_NEAR(actor->x, 400 - 400 * 0.020, 1e-3) << "pushed the way the attacker faces";
        program->list.Remove(actor);
        program->list.Remove(attacker);
    }
}

TEST_F(ActorAirborneTest, AKnockedUpActorIsNotPushedThroughTheRoomsWalls) {
    // The Drillpod's machinery fills the floor left of x 144: a victim at 150 is pushed no further.
    auto actor = spawn(150, 520);
    actor->speed = 200;
    // Standing 20 px below the victim gives a drift of -80 px/s, which is 1.6 px up the screen in
    // 20 ms.
    auto attacker = spawn(250, 540);
    actor->setStateKnockup(*attacker, 250);
    game.step(20);
    EXPECT_EQ(actor->x, 150);
    EXPECT_NEAR(actor->y, 520 - 80 * 0.020, 1e-3) << "the depth drift still goes on";
}

TEST_F(ActorAirborneTest, AProjectileKnocksTheVictimTheWayTheProjectileFlies) {
    auto actor = spawn(400, 520);
    tObject blast;
    blast.y = 515;
    blast.facing = Constants::FACING_RIGHT;
    actor->setStateKnockupProjectile(blast, 300);
    // The blast sits 5 px above the victim, so the same -4 per px rule gives a yVel of 20; power
    // 300 draws an upward speed from 240 to 360.
    EXPECT_GE(actor->upVel, 240);
    EXPECT_LE(actor->upVel, 360);
    EXPECT_EQ(actor->yVel, 20);
    game.step(20);
    EXPECT_NEAR(actor->x, 400 + 400 * 0.020, 1e-3);
}

// ---------------------------------------------------------------- thrown

TEST_F(ActorAirborneTest, AThrownActorLooksBackAtItsThrowerAndFliesAway) {
    struct Case { int throwerFacing; int thrownFacing; float dxSign; };
    // The thrown actor turns to face its thrower and flies the way the thrower faces, at 750 px/s
    // across and 300 px/s up: 15 px and 6 px after 20 ms.
    const Case cases[] = {
        {Constants::FACING_LEFT, Constants::FACING_RIGHT, -1},
        {Constants::FACING_RIGHT, Constants::FACING_LEFT, +1},
    };
    for (const Case& c : cases) {
        auto actor = spawn(400, 520);
        actor->setStateThrown(c.throwerFacing);
        EXPECT_EQ(actor->facing, c.thrownFacing);
        EXPECT_EQ(actor->upVel, 300);
        game.step(20);
        EXPECT_NEAR(actor->x, 400 + c.dxSign * 750 * 0.020, 1e-3);
        EXPECT_NEAR(actor->alt, 300 * 0.020, 1e-3);
        program->list.Remove(actor);
    }
}

TEST_F(ActorAirborneTest, AThrowLandingCostsHealthAndKillsTheWeak) {
    struct Case { float health; int successor; int successorMs; };
    // A throw landing costs 33 health. At 20, health goes to -13 and the actor dies with a 750 ms
    // timer; at 33.5, it is left with 0.5 and still recovers for 333 ms.
    const Case cases[] = {{100, States::RECOVERING, 333}, {20, States::DEAD, 750}, {33.5f, States::RECOVERING, 333}};
    for (const Case& c : cases) {
        auto actor = spawn();
        actor->health = c.health;
        actor->setStateThrown(Constants::FACING_LEFT);
        const int thudsBefore = timesPlayed(Sfx::sndUppercut);
        while (actor->state == States::THROWN && programNow() < 10000) game.step(5);
        EXPECT_EQ(actor->state, c.successor) << "health " << c.health;
        EXPECT_EQ(actor->health, c.health - 33);
        EXPECT_EQ(actor->stateTimer, programNow() + c.successorMs);
        // Each landing plays the uppercut sound exactly once.
        EXPECT_EQ(timesPlayed(Sfx::sndUppercut), thudsBefore + 1);
        program->list.Remove(actor);
    }
}

TEST_F(ActorAirborneTest, OneFlightBowlsOverEachBystanderOnce) {
    // The thrown actor flies left from x 300 along row 521; first, second and later lie on its
    // path, 11, 14 and 4 px away in depth.
    auto thrower = spawn(300, 520);
    auto thrown = spawn(300, 521);
    auto first = spawn(200, 510);
    auto second = spawn(200, 535);        // same x as the first: both go down in the same frame
    auto later = spawn(120, 525);
    auto reeling = spawn(200, 520);
    auto tooDeep = spawn(200, 541);       // 20 px from the flight's row: out of reach
    auto elsewhere = spawn(200, 520);
    // A room of its own, built by the Drillpod loader; it stands where the reeling actor does, so
    // only its room keeps it from being hit.
    elsewhere->currentRoom = tRoom::loadDrillpod();
    reeling->setStateRecovering(5000);
    // Idle actors would walk up to the robot; the bystanders stand still, punchable, instead.
    for (const auto& bystander : {thrower, first, second, later, tooDeep, elsewhere}) bystander->setStateWait(60000);

    // Naming the thrower as grabber lets the flight leave it out.
    thrown->grabber = thrower;
    thrower->facing = Constants::FACING_LEFT;
    thrown->setStateThrown(thrower->facing);
    const int jabsBefore = timesPlayed(Sfx::sndJab);

    while (first->health == 200 && thrown->state == States::THROWN) game.step(5);
    EXPECT_EQ(second->health, 200 - 66) << "hit in the same frame as the first";
    while (thrown->state == States::THROWN && programNow() < 10000) game.step(5);

    // Each of the three in reach loses 66 health once and is left in HIT01, however many frames
    // the flight overlaps it; each hit plays one jab sound.
    EXPECT_EQ(first->health, 200 - 66);
    EXPECT_EQ(second->health, 200 - 66);
    EXPECT_EQ(later->health, 200 - 66);
    EXPECT_EQ(first->state, States::HIT01);
    EXPECT_EQ(thrower->health, 200) << "the thrower is never hit by its own throw";
    EXPECT_EQ(reeling->health, 200) << "not punchable while recovering";
    EXPECT_EQ(tooDeep->health, 200);
    EXPECT_EQ(elsewhere->health, 200) << "another room";
    EXPECT_EQ(timesPlayed(Sfx::sndJab), jabsBefore + 3);
}

TEST_F(ActorAirborneTest, ABowledOverBystanderWithoutHealthLeftDies) {
    auto thrown = spawn(300, 520);
    auto victim = spawn(260, 520);
    victim->health = 60;
    thrown->setStateThrown(Constants::FACING_LEFT);
    game.step(5);
    // The victim, 40 px away, is reached in the first 5 ms step; 60 - 66 = -6 leaves it below
    // zero, and it dies.
    EXPECT_EQ(victim->state, States::DEAD);
    EXPECT_EQ(victim->health, -6);
}

}  // namespace
