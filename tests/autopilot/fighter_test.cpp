// The autopilot in a fight: it knocks an enemy out of its wind-up when its jab can land
// first, blocks the blows it cannot stop, and takes the boss apart by its rhythm alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/constants.h"
#include "autopilot/pilot_fixture.h"
#include "enemies/bottleboss.h"
#include "enemies/bottweiller.h"
#include "enemies/dummy.h"

namespace {

constexpr float kRow = 515;

class FighterTest : public ::testing::TestWithParam<int> {
protected:
    FighterTest() : pilot(GetParam()) {
        pilot.game.startInDrillpod();
        pilot.game.enterRoom(tRoom::loadWastes(), 1000, kRow);
        program->room->lastPlayerX = 1000;  // where a fight here would hold the camera
    }
    tBattleBot& bot() const { return pilot.bot(); }

    // A droid `dx` px to the side of the robot, turned to it and winding up its punch.
    std::shared_ptr<tDummy> droidWindingUp(float dx) {
        auto droid = pilot.game.spawnDroidAt(bot().x + dx, kRow);
        droid->facing = dx > 0 ? Constants::FACING_LEFT : Constants::FACING_RIGHT;
        droid->setStatePunch01();
        return droid;
    }

    PilotFixture pilot;
};

TEST_P(FighterTest, AJabLandsBeforeTheWindUpEnds) {
    bot().facing = Constants::FACING_RIGHT;
    auto droid = droidWindingUp(110);
    pilot.runUntil([&] { return droid->state != States::PUNCH01; }, 400);
    EXPECT_EQ(droid->state, States::HIT01) << "knocked out of its wind-up";
    pilot.runUntil([] { return false; }, 300);
    EXPECT_FLOAT_EQ(bot().health, 100);
}

TEST_P(FighterTest, BlowsFromBothSidesAtOnceAreBlocked) {
    auto left = droidWindingUp(-105);
    auto right = droidWindingUp(105);
    bool blockedWhenStruck = false;
    pilot.runUntil([&] {
        const bool struck = left->frame >= 1 || right->frame >= 1;
        if (struck) blockedWhenStruck = bot().state == States::BLOCKING;
        return struck;
    }, 600);
    EXPECT_TRUE(blockedWhenStruck);
    pilot.runUntil([] { return false; }, 400);
    EXPECT_FLOAT_EQ(bot().health, 100);
}

TEST_P(FighterTest, ARobotDogsLeapNeverLands) {
    auto dog = tBottweiller::Create(bot().x + 200, kRow, program->room);
    program->list.AddLast(dog);
    dog->performAttack();  // the crouch before the leap, facing the robot
    pilot.runUntil([] { return false; }, 2000);
    EXPECT_FLOAT_EQ(bot().health, 100);
    EXPECT_LT(dog->health, dog->maxHealth) << "it was fought, not fled";
}

// An enemy right at the robot's back: turning round is a step towards it, which with long
// steps would carry the robot past it, its back to it again. It still turns to face it and
// lands a punch, from either side and from right on top of it. (Walking into it would grab
// it; here the robot has just thrown another and cannot.)
TEST_P(FighterTest, TurnsToAnEnemyAtItsBackAndPunches) {
    for (float dx : {0.0f, 5.0f, -12.0f}) {
        SCOPED_TRACE(testing::Message() << "the droid " << dx << " px to the side");
        bot().facing = dx > 0 ? Constants::FACING_LEFT : Constants::FACING_RIGHT;
        bot().throwTimer = static_cast<int>(pilot.game.now() + 60000);
        auto droid = pilot.game.spawnDroidAt(bot().x + dx, kRow);
        droid->setStateWait(60000);  // it only stands there
        pilot.runUntil([&] { return droid->health < droid->maxHealth; }, 3000);
        EXPECT_LT(droid->health, droid->maxHealth);
        droid->killMe();  // gone before the next one
    }
}

// Two plain punches, the second while the boss still reels, then hands off: three such
// cycles destroy it, and it never gets to count a third punch or to strike back.
TEST_P(FighterTest, TheBossFallsToThreeCyclesOfItsRhythm) {
    pilot.game.enterRoom(tRoom::loadMonolith(), 30, 500);
    std::shared_ptr<tBottleboss> boss;
    for (ObjectPtr entry : program->list)
        if (auto found = std::dynamic_pointer_cast<tBottleboss>(entry)) boss = found;
    ASSERT_TRUE(boss);
    int panics = 0, mostCounted = 0, lastState = boss->state;
    const int64_t took = pilot.runUntil([&] {
        if (boss->state == States::PANIC && lastState != States::PANIC) ++panics;
        lastState = boss->state;
        mostCounted = std::max(mostCounted, boss->hitCounter);
        return !program->list.Contains(boss);
    }, 90000);
    EXPECT_FALSE(program->list.Contains(boss)) << "destroyed and gone";
    EXPECT_EQ(panics, 3);
    EXPECT_LE(mostCounted, 2) << "a third punch would have earned a counter-punch";
    EXPECT_FLOAT_EQ(bot().health, 100);
    EXPECT_LT(took, 40000);
}

// A droid running to flank the robot, with steps so long that each carries it tens of pixels:
// a jab aimed at where it stands now lands where it no longer is. The
// punches are timed to where it will be when they land, whether the droid takes its step
// before the robot's in a pass (it stands further back, and the world is drawn, and so
// updated, back to front) or after it.
TEST(FighterAtLongSteps, PunchesADroidRunningToItsPoint) {
    for (int stepMs : {16, 66, 100}) {
        for (bool movesFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << stepMs << " ms steps, the "
                                            << (movesFirst ? "droid" : "robot") << " moving first");
            PilotFixture pilot(stepMs);
            pilot.game.startInDrillpod();
            pilot.game.enterRoom(tRoom::loadWastes(), 1000, kRow);
            pilot.bot().facing = Constants::FACING_LEFT;
            auto droid = pilot.game.spawnDroidAt(1000 - 153, kRow);  // 33 px short of its point
            if (movesFirst) {
                program->list.Remove(droid);
                program->list.AddFirst(droid);
            }
            droid->goFlankLeft();
            pilot.runUntil([&] { return droid->health < droid->maxHealth; }, 3000);
            EXPECT_LT(droid->health, droid->maxHealth);
        }
    }
}

// The boss crouches for its punch with the robot in its reach: early in the crouch a jab
// knocks it out of the wind-up (a first blow of the rhythm); too late for that, the robot
// blocks, and the fist only lifts it, unharmed.
class BossWindUpTest : public ::testing::TestWithParam<int> {};

TEST_P(BossWindUpTest, TheBossesFistNeverHurts) {
    const int crouchLeftMs = GetParam();
    const bool jabFirst = crouchLeftMs > 200;
    for (int stepMs : {1, 16, 33}) {
        SCOPED_TRACE(testing::Message() << stepMs << " ms steps");
        PilotFixture pilot(stepMs);
        pilot.game.startInDrillpod();
        pilot.game.enterRoom(tRoom::loadMonolith(), 300, kRow);
        std::shared_ptr<tBottleboss> boss;
        for (ObjectPtr entry : program->list)
            if (auto found = std::dynamic_pointer_cast<tBottleboss>(entry)) boss = found;
        ASSERT_TRUE(boss);
        tBattleBot& bot = pilot.bot();
        boss->x = bot.x + 120;  // each in the other's reach
        boss->y = kRow;
        boss->facing = Constants::FACING_LEFT;
        bot.facing = Constants::FACING_RIGHT;
        boss->setStateAttackPrep(crouchLeftMs);

        bool blockedWhenStruck = false;
        int botBefore = bot.state;  // as the last step before the blow left it
        pilot.runUntil([&] {
            if (boss->state == States::PUNCH01) blockedWhenStruck = botBefore == States::BLOCKING;
            botBefore = bot.state;
            return boss->state != States::ATTACKPREP;
        }, 1000);
        EXPECT_EQ(boss->state, jabFirst ? States::HIT01 : States::PUNCH01);
        if (!jabFirst) {
            EXPECT_TRUE(blockedWhenStruck);
        }
        pilot.runUntil([] { return false; }, 500);
        EXPECT_FLOAT_EQ(bot.health, 100);
        if (jabFirst) {
            EXPECT_NE(bot.state, States::KNOCKUP);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CrouchLeft, BossWindUpTest, ::testing::Values(500, 60),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "msLeft";
                         });

INSTANTIATE_TEST_SUITE_P(Steps, FighterTest, ::testing::Values(1, 16, 33, 66, 100),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "msSteps";
                         });

}  // namespace
