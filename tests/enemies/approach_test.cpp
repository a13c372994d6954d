// The decision cycle and the approach: an idle droid asks for an order on every step, walks or
// runs on it, keeps out of its squad mates' way and strikes once the robot is in reach.

#include <gtest/gtest.h>

#include <cmath>

#include "app/constants.h"
#include "enemies/enemy_test.h"
#include "platform/platform.h"

namespace {

using T = AITactics;

TEST_F(EnemyTest, AnIdleDroidWalksUpToTheRobotAndJabsIt) {
    auto droid = droidsAt({300})[0];

    const int64_t took = runUntil([&] { return bot().health < 100; });

    // 75 px/s over the ~194 px to its reach, a 300 ms wind-up, then one droid jab.
    EXPECT_GT(took, 2500);
    EXPECT_LT(took, 3500);
    EXPECT_FLOAT_EQ(bot().health, 75);
    EXPECT_EQ(droid->state, States::PUNCH01);
    EXPECT_EQ(droid->facing, Constants::FACING_LEFT);
    EXPECT_LT(std::fabs(droid->x - bot().x), 106 + 4);  // in reach, then the jab's 4 px push
    EXPECT_LT(std::fabs(droid->y - bot().y), 10);
    EXPECT_EQ(bot().state, States::HIT01);
}

TEST_F(EnemyTest, ADroidComesDownTheFloorToTheRobotsRow) {
    auto droid = game.spawnDroidAt(kBotX + 90, kBotY + 60);

    runUntil([&] { return droid->state == States::PUNCH01; });

    EXPECT_EQ(droid->state, States::PUNCH01);
    EXPECT_LT(std::fabs(droid->y - bot().y), 10);
}

TEST_F(EnemyTest, AnEnemyWhoseRobotIsElsewhereWaitsASecondAtATimeAndNeverMoves) {
    auto droid = droidsAt({300})[0];
    droid->currentRoom = tRoom::loadTechtree();

    game.step();
    EXPECT_EQ(droid->state, States::WAIT);
    game.runFor(5000);

    EXPECT_FLOAT_EQ(droid->x, kBotX + 300);
    EXPECT_FLOAT_EQ(bot().health, 100);
}

TEST_F(EnemyTest, ABrawlerTurnsToWatchWhenTheRobotStartsRecovering) {
    auto droid = droidsAt({300})[0];
    game.step();
    ASSERT_EQ(droid->aiTactic, T::BRAWLING);

    bot().setStateRecovering(1750);
    game.step();

    EXPECT_EQ(droid->aiTactic, T::WATCH);
    EXPECT_EQ(droid->state, States::WAIT);
}

TEST_F(EnemyTest, ABrawlerInReachOfAReelingRobotWaitsAQuarterSecondInstead) {
    auto droid = droidsAt({100})[0];
    bot().setStateHit01(5000);

    game.step();  // the order
    game.step();  // in reach at once
    EXPECT_EQ(droid->state, States::WAIT);
    EXPECT_EQ(droid->stateTimer, program->getTime() + 250);
}

TEST_F(EnemyTest, ABrawlerTooCloseStepsBackAndStrikesInTheSamePass) {
    auto droid = droidsAt({50})[0];
    game.step();  // the order
    ASSERT_EQ(droid->state, States::WALKING);

    game.step(16);

    EXPECT_GT(droid->x, kBotX + 50);  // one step away from the robot...
    EXPECT_EQ(droid->state, States::PUNCH01);
    EXPECT_EQ(droid->facing, Constants::FACING_LEFT);  // ...and turned back to strike
}

TEST_F(EnemyTest, AFlankerChasesTheMovingFlankPointAndThenBrawls) {
    auto droids = droidsAt({100, 200});
    droids[0]->setStateWait(60000);  // the nearest holds the right, the other flanks left
    game.step();
    ASSERT_EQ(droids[1]->aiTactic, T::FLANK_LEFT);

    bot().x = kBotX + 100;  // the robot moves on: the flank point moves with it
    game.step();
    EXPECT_FLOAT_EQ(droids[1]->targetX, kBotX + 100 - 120);

    runUntil([&] { return droids[1]->aiTactic != T::FLANK_LEFT; }, 5000, 5);
    EXPECT_EQ(droids[1]->aiTactic, T::BRAWLING);
    EXPECT_LT(std::fabs(droids[1]->x - (bot().x - 120)), 4 + 600 * 0.005f);
}

TEST_F(EnemyTest, OnlyTheFartherOfTwoDroidsOnOneSpotIsSentBack) {
    auto droids = droidsAt({300, 340});
    droids[0]->goBrawling();
    droids[1]->startMoveToPlayer();

    droids[0]->preventBundling();

    EXPECT_EQ(droids[1]->state, States::WAIT);
    EXPECT_EQ(droids[1]->aiTactic, T::WATCH);
    EXPECT_EQ(droids[1]->stateTimer, program->getTime() + 750);
    EXPECT_EQ(droids[1]->facing, Constants::FACING_LEFT);
    EXPECT_EQ(droids[0]->state, States::WALKING);  // the nearer one is never pushed back

    droids[1]->preventBundling();
    EXPECT_EQ(droids[0]->state, States::WALKING);
}

TEST_F(EnemyTest, FlankersAndDroidsBusyFightingAreNotSentBack) {
    auto droids = droidsAt({300, 330, 340, 350});
    droids[1]->aiTactic = T::FLANK_RIGHT;
    droids[2]->setStatePunch01();
    droids[3]->setStateHit01(750);

    droids[0]->preventBundling();

    EXPECT_EQ(droids[1]->aiTactic, T::FLANK_RIGHT);
    EXPECT_EQ(droids[2]->state, States::PUNCH01);
    EXPECT_EQ(droids[3]->state, States::HIT01);
}

TEST_F(EnemyTest, ADroidBeyondTheEdgeOfTheFightsViewIsNotSentBack) {
    // The fight began here, so the view runs from x 600 to 1400.
    auto droids = droidsAt({310, 390, 405});
    droids[0]->goBrawling();
    droids[2]->startMoveToPoint();  // on its way back in

    droids[0]->preventBundling();

    EXPECT_EQ(droids[1]->state, States::WAIT);
    EXPECT_EQ(droids[2]->state, States::WALKING);
}

TEST_F(EnemyTest, AtMostTenCrowdingDroidsAreSentBackAtOnce) {
    auto brawler = droidsAt({300})[0];
    std::vector<float> offsets;
    for (int i = 1; i <= 11; ++i) offsets.push_back(300 + 5.0f * i);
    auto crowd = droidsAt(offsets);

    brawler->preventBundling();

    for (int i = 0; i < 10; ++i) EXPECT_EQ(crowd[i]->state, States::WAIT) << i;
    EXPECT_EQ(crowd[10]->state, States::IDLE);
}

TEST_F(EnemyTest, AComboMakesAnApproachingBrawlerWatchHalfTheTimeAndOnlyOnce) {
    int watched = 0;
    int pressedOn = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        auto droid = game.spawnDroidAt(kBotX + 300, kBotY);
        droid->goBrawling();
        bot().state = States::PUNCH02;
        droid->moveToPlayer();
        if (droid->state == States::WAIT) {
            ++watched;
            EXPECT_EQ(droid->aiTactic, T::WATCH);
        } else {
            ++pressedOn;
            bot().state = States::PUNCH03;
            for (int i = 0; i < 5; ++i) droid->moveToPlayer();
            EXPECT_EQ(droid->state, States::WALKING);
        }
        program->list.Remove(droid);
    }
    EXPECT_GT(watched, 8);
    EXPECT_GT(pressedOn, 8);
}

TEST_F(EnemyTest, MoveToPointOnItsGoalReportsArrivalWithoutMoving) {
    auto droid = droidsAt({300})[0];
    droid->setMoveTarget(droid->x + 3.9f, droid->y - 3.9f);

    EXPECT_TRUE(droid->moveToPoint());
    EXPECT_FLOAT_EQ(droid->x, kBotX + 300);
    EXPECT_FLOAT_EQ(droid->y, kBotY);
}

// A droid covers more than its point's whole tolerance in one long frame (a running one from
// about 14 ms on); it must still arrive at every frame length, not swing round the point for good.
class ArrivalAtFrameLength : public EnemyTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(ArrivalAtFrameLength, AFlankingDroidReachesItsPointAndStartsBrawling) {
    auto droid = droidsAt({-400})[0];
    droid->goFlankRight();
    const int64_t took = runUntil([&] { return droid->aiTactic == T::BRAWLING; }, 5000, GetParam());
    EXPECT_EQ(droid->aiTactic, T::BRAWLING);
    EXPECT_LT(took, 2000) << "520 px at a run";
}

TEST_P(ArrivalAtFrameLength, AWalkerSentToAPointStopsOnIt) {
    auto droid = droidsAt({300})[0];
    droid->setMoveTarget(kBotX + 203, kBotY + 37);
    droid->startMoveToPoint();
    runUntil([&] { return droid->aiState != AIStates::MOVE_TO_POINT; }, 5000, GetParam());
    EXPECT_NE(droid->aiState, AIStates::MOVE_TO_POINT);
    EXPECT_LE(std::fabs(droid->x - (kBotX + 203)), 4.0f);
    EXPECT_LE(std::fabs(droid->y - (kBotY + 37)), 4.0f);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, ArrivalAtFrameLength,
                         ::testing::Values(1, 5, 16, 17, 33, 50, 66, 80, 100));

}  // namespace
