// Squad orders: the nearest droids close in, the others fill an empty side or balance the
// sides, the rest stand back and watch; robot dogs and the boss ask but are never counted.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/constants.h"
#include "enemies/ai.h"
#include "enemies/bottleboss.h"
#include "enemies/bottweiller.h"
#include "enemies/enemy_test.h"

namespace {

using T = AITactics;
constexpr int NO_ORDER = 0;

struct Squad {
    std::string story;
    std::vector<float> offsets;  // droids' x - robot x, in list order, all on the robot's row
    std::vector<int> tactics;    // tactic each droid already has (missing: none)
    int asker;                   // index of the droid that asks
    int expected;                // its tactic after the call
};

void PrintTo(const Squad& squad, std::ostream* os) { *os << squad.story; }

class SquadOrdersTest : public EnemyTest, public ::testing::WithParamInterface<Squad> {};

TEST_P(SquadOrdersTest, TheAskerGetsTheOrderItsRankAndTheSidesCallFor) {
    const Squad& squad = GetParam();
    auto droids = droidsAt(squad.offsets);
    for (size_t i = 0; i < squad.tactics.size(); ++i) droids[i]->aiTactic = squad.tactics[i];
    tDummy& asker = *droids[squad.asker];

    AI::assignAnOrder(asker);

    EXPECT_EQ(asker.aiTactic, squad.expected);
    switch (squad.expected) {
        case T::BRAWLING:
            EXPECT_EQ(asker.state, States::WALKING);
            EXPECT_EQ(asker.aiState, AIStates::MOVE_TO_PLAYER);
            break;
        case T::FLANK_LEFT:
        case T::FLANK_RIGHT:
            EXPECT_EQ(asker.state, States::RUNNING);
            EXPECT_EQ(asker.aiState, AIStates::MOVE_TO_POINT);
            EXPECT_FLOAT_EQ(asker.targetX, kBotX + (squad.expected == T::FLANK_LEFT ? -120 : 120));
            EXPECT_FLOAT_EQ(asker.targetY, asker.y);
            break;
        case T::WATCH:
            EXPECT_EQ(asker.state, States::WAIT);
            EXPECT_EQ(asker.facing, asker.x > kBotX ? Constants::FACING_LEFT : Constants::FACING_RIGHT);
            break;
        default:
            EXPECT_EQ(asker.state, States::IDLE);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranks, SquadOrdersTest,
    ::testing::Values(
        Squad{"AloneItBrawls", {300}, {}, 0, T::BRAWLING},
        Squad{"TheNearestBrawlsEvenWithAnEmptySide", {100, 200, 300, 400}, {}, 0, T::BRAWLING},
        Squad{"AllOnTheRightTheSecondNearestFlanksLeft", {100, 200, 300, 400}, {}, 1, T::FLANK_LEFT},
        Squad{"AllOnTheLeftTheThirdNearestFlanksRight", {-100, -200, -300}, {}, 2, T::FLANK_RIGHT},
        Squad{"BothSidesHeldTheThirdNearestBrawls", {100, -150, 200, -250}, {}, 2, T::BRAWLING},
        Squad{"BothSidesHeldAndEvenTheFourthWatches", {100, -150, 200, -250}, {}, 3, T::WATCH},
        Squad{"AFarDroidBalancesTheSides", {100, 150, 200, -250, 300}, {0, 0, 0, 0, T::WATCH}, 3,
              T::FLANK_LEFT},
        Squad{"OneSideAheadOnlyByOneTheFifthWatches", {100, 150, 200, -250, 300},
              {0, T::WATCH, 0, 0, T::WATCH}, 3, T::WATCH},
        // A flanker counts on the side it is heading for: were it counted where it stands, the
        // right would be ahead by two and the asker would flank.
        Squad{"AFlankerCountsOnItsSideNotWhereItStands", {100, 150, -200, 250}, {0, T::FLANK_LEFT}, 3,
              T::WATCH},
        Squad{"AWatcherCountsOnNeitherSide", {100, -150, 200, 250}, {0, 0, T::WATCH}, 3, T::WATCH}),
    [](const auto& info) { return info.param.story; });

TEST_F(EnemyTest, ADroidWhoseRobotIsRecoveringIsToldToWatch) {
    auto droids = droidsAt({300});
    bot().setStateRecovering(1750);

    AI::assignAnOrder(*droids[0]);

    EXPECT_EQ(droids[0]->aiTactic, T::WATCH);
    EXPECT_EQ(droids[0]->state, States::WAIT);
}

TEST_F(EnemyTest, DroidsInAnotherRoomAreNeitherCountedNorRanked) {
    auto droids = droidsAt({100, 200, 300});
    droids[0]->currentRoom = tRoom::loadTechtree();  // counts itself there as well

    // Two droids here: the nearer of them is first in the roster and brawls.
    AI::assignAnOrder(*droids[1]);
    EXPECT_EQ(droids[1]->aiTactic, T::BRAWLING);
    const auto roster = getSquadByDistance();
    ASSERT_EQ(roster.size(), 2u);
    EXPECT_EQ(roster[0], droids[1]);
    EXPECT_EQ(roster[1], droids[2]);
}

TEST_F(EnemyTest, TheRosterIsNearestFirstAndKeepsListOrderWithinAPixel) {
    auto droids = droidsAt({50.9f, -300, 50.2f, 120});

    const auto roster = getSquadByDistance();

    ASSERT_EQ(roster.size(), 4u);
    EXPECT_EQ(roster[0], droids[0]);  // 50.9 px, but listed before the droid at 50.2 px
    EXPECT_EQ(roster[1], droids[2]);
    EXPECT_EQ(roster[2], droids[3]);
    EXPECT_EQ(roster[3], droids[1]);
    EXPECT_FLOAT_EQ(droids[1]->distToPlayer, 300);
    EXPECT_NEAR(droids[2]->distToPlayer, 50.2f, 1e-3);
}

struct OutsiderCase {
    std::string story;
    bool dog;            // a robot dog asks for a non-flanking order, else the boss asks
    int droids;          // droids near the robot, alternating right and left
    int expected;
};

void PrintTo(const OutsiderCase& c, std::ostream* os) { *os << c.story; }

class OutsiderOrdersTest : public EnemyTest, public ::testing::WithParamInterface<OutsiderCase> {};

TEST_P(OutsiderOrdersTest, DogsAndTheBossAskButAreNeverCounted) {
    const OutsiderCase& c = GetParam();
    std::vector<float> offsets;
    for (int i = 0; i < c.droids; ++i) offsets.push_back((i % 2 ? -1.0f : 1.0f) * (100 + 50 * i));
    droidsAt(offsets);
    std::shared_ptr<tActor> asker;
    if (c.dog) asker = tBottweiller::Create(kBotX + 20, kBotY, program->bot->currentRoom);
    else asker = tBottleboss::Create(kBotX + 20, kBotY, program->bot->currentRoom);
    program->list.AddLast(asker);

    if (c.dog) AI::assignNonFlankOrder(*asker);
    else AI::assignAnOrder(*asker);

    EXPECT_EQ(asker->aiTactic, c.expected);
    EXPECT_EQ(asker->state, c.expected == NO_ORDER ? States::IDLE
                            : c.expected == T::WATCH ? States::WAIT
                                                     : States::WALKING);
}

INSTANTIATE_TEST_SUITE_P(
    Outsiders, OutsiderOrdersTest,
    ::testing::Values(OutsiderCase{"BossWithOneDroidBrawls", false, 1, T::BRAWLING},
                      OutsiderCase{"BossBehindThreeBalancedDroidsWaitsForItsTurn", false, 3, NO_ORDER},
                      OutsiderCase{"BossBehindFourBalancedDroidsWatches", false, 4, T::WATCH},
                      OutsiderCase{"DogWithTwoDroidsBrawls", true, 2, T::BRAWLING},
                      OutsiderCase{"DogBehindThreeDroidsWaitsForItsTurn", true, 3, NO_ORDER},
                      OutsiderCase{"DogBehindFourDroidsWatches", true, 4, T::WATCH}),
    [](const auto& info) { return info.param.story; });

}  // namespace
