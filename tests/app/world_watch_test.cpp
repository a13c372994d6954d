// The checks random play makes after every step must each catch what they are for, and stay
// quiet about a sound world, the robot's flights included.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "support/world_watch.h"
#include "world/room.h"

namespace {

// Each case breaks one thing in the fight the test sets up, then names a piece of text the finding
// must contain.
struct Case {
    const char* name;
    std::function<void(tBattleBot& bot, tDummy& droid, tRoom& room)> breakIt;
    const char* expected;  // in the finding; empty: no finding
};

// Lets googletest print a case by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"ASoundFight", [](tBattleBot&, tDummy&, tRoom&) {}, ""},
    {"TheRobotOnAForbiddenRectangle", [](tBattleBot& bot, tDummy&, tRoom&) { bot.x = 700, bot.y = 450; },
     "robot at (700, 450) alt 0 in state 0 in \"Caves\": on a forbidden rectangle"},
    {"TheRobotJumpingOverAForbiddenRectangle",
     [](tBattleBot& bot, tDummy&, tRoom&) {
         // Same spot as the forbidden-rectangle case but 40 up in a jump: the test expects no
         // finding.
         bot.x = 700, bot.y = 450, bot.alt = 40;
         bot.state = States::JUMPING;
     },
     ""},
    {"TheRobotAboveTheFloor", [](tBattleBot& bot, tDummy&, tRoom&) { bot.y = 420; }, "off the floor band"},
    {"TheRobotOutsideItsRoom", [](tBattleBot& bot, tDummy&, tRoom&) { bot.x = -3; }, "outside its room"},
    {"TheRobotOffTheScreenInAFight", [](tBattleBot& bot, tDummy&, tRoom&) { bot.x = 900; },
     "off the screen during a fight"},
    {"APositionThatIsNotANumber",
     [](tBattleBot&, tDummy& droid, tRoom&) { droid.x = std::numeric_limits<float>::quiet_NaN(); },
     "position that is not a number"},
    {"ASpeedThatIsInfinite",
     [](tBattleBot&, tDummy& droid, tRoom&) { droid.upVel = std::numeric_limits<float>::infinity(); },
     "droid at (300, 515) alt 0 in state 0 in \"Caves\": a speed or its health is not a number"},
    {"AnUnknownState", [](tBattleBot&, tDummy& droid, tRoom&) { droid.state = 77; }, "unknown state"},
    {"ACountOneTooMany", [](tBattleBot&, tDummy&, tRoom& room) { room.enemyCounter += 1; },
     "\"Caves\" counts 2 live enemies, 1 are there"},
    {"ANegativeCount",
     [](tBattleBot&, tDummy& droid, tRoom& room) {
         // Removing the droid from the program's list leaves no enemy there, against a counter of
         // -1.
         program->list.Remove(droid.shared_from_this());
         room.enemyCounter = -1;
     },
     "counts -1 live enemies, 0 are there"},
    {"AnAttackFromOutOfView",
     [](tBattleBot&, tDummy& droid, tRoom&) {
         // A punch from x = -40, left of the view, is a finding; a thrown body at x = -200 below
         // is not.
         droid.x = -40;
         droid.state = States::PUNCH01;
     },
     "droid at (-40, 515) alt 0 in state 4 in \"Caves\": attacks from out of view"},
    {"ABodyThrownOutOfView",
     [](tBattleBot&, tDummy& droid, tRoom&) {
         droid.x = -200;
         droid.state = States::THROWN;
     },
     ""},
};

class WorldWatchTest : public ::testing::TestWithParam<Case> {};

TEST_P(WorldWatchTest, FindsWhatIsBrokenAndOnlyThat) {
    GameFixture game;
    // A fight in the Caves' first screen, with the Drillpod's rectangle borrowed to stand on.
    game.enterRoom(tRoom::loadCaves(), 200, 515);
    tRoom& room = *program->bot->currentRoom;
    room.lastPlayerX = 400;
    // Rectangle 0 spans 651 to 802 by 430 to 602, so the robot moved to (700, 450) stands inside
    // it while its start at (200, 515) does not.
    room.unwalkableAreaX1[0] = 651, room.unwalkableAreaY1[0] = 430;
    room.unwalkableAreaX2[0] = 802, room.unwalkableAreaY2[0] = 602;
    auto droid = game.spawnDroidAt(300, 515);

    GetParam().breakIt(game.bot(), *droid, room);
    WorldWatch watch;
    // Step 12 at 3000 ms, so a finding must begin "step 12 (3 s): ".
    const auto finding = watch.check(12, 3000);

    const std::string expected = GetParam().expected;
    if (expected.empty()) {
        // The streamed *finding is only evaluated when the assertion fails, that is when finding
        // holds a value.
        EXPECT_FALSE(finding) << *finding;
    } else {
        ASSERT_TRUE(finding);
        EXPECT_NE(finding->find(expected), std::string::npos) << *finding;
        EXPECT_EQ(finding->rfind("step 12 (3 s): ", 0), 0u) << *finding;
    }
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Rules, WorldWatchTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(WorldWatch, AnEnemyMayBeOutOfViewAWhileButNotForLong) {
    GameFixture game;
    game.enterRoom(tRoom::loadCaves(), 200, 515);
    program->bot->currentRoom->lastPlayerX = 400;
    auto droid = game.spawnDroidAt(-60, 580);  // walking in from beyond the left edge
    WorldWatch watch;

    // The droid at x = -60 is first seen out of view at 1000 ms; exactly kLongestOutOfViewMs later
    // there is still no finding, one millisecond beyond that there is, reported as 15 s.
    EXPECT_FALSE(watch.check(1, 1000));
    EXPECT_FALSE(watch.check(2, 1000 + WorldWatch::kLongestOutOfViewMs));
    const auto finding = watch.check(3, 1001 + WorldWatch::kLongestOutOfViewMs);
    ASSERT_TRUE(finding);
    EXPECT_NE(finding->find("droid at (-60, 580) alt 0 in state 0 in \"Caves\": out of view for 15 s"),
              std::string::npos)
        << *finding;

    droid->x = 20;  // back in view: its clock starts afresh the next time it leaves
    // Check 5 comes more than kLongestOutOfViewMs after both the first sighting and check 4, yet
    // finds nothing: time out of view before the droid came back is not carried over.
    EXPECT_FALSE(watch.check(4, 20000));
    droid->x = -60;
    EXPECT_FALSE(watch.check(5, 21000 + WorldWatch::kLongestOutOfViewMs - 1));
}

// How a droid beyond the edge of a fight's view spends its time, spell by spell. Out there the
// clock counts only the time it is free to walk back in: the robot's blows and throws keep it
// busy, every enemy waits while a new robot drops in, and a dying droid leaves the world.
struct Spell {
    // A spell ends at untilMs; the droid and robot hold these states for every sample up to it.
    int64_t untilMs;
    int droidState;
    int botState;
};

struct OutOfViewCase {
    const char* name;
    std::vector<Spell> spells;
    bool found;
};

TEST(WorldWatch, OnlyTheTimeAnEnemyIsFreeToWalkBackCountsOutOfView) {
    using S = States;
    // The expected results bear out the rule above: WAIT counts as free time, so 16 s of walking
    // and waiting is found; a blow restarts the count, so free spells of 6 s and 12.25 s between
    // blows are not; 15.1 s after HIT01 ends is found; a RESPAWN spell restarts it too, so 14 s
    // after it is not while 15.1 s is; a droid dying out there is not reported.
    const OutOfViewCase cases[] = {
        {"sent to watch again and again",
         {{4000, S::WALKING, S::IDLE}, {4750, S::WAIT, S::IDLE}, {8000, S::WALKING, S::IDLE},
          {8750, S::WAIT, S::IDLE}, {16000, S::WALKING, S::IDLE}},
         true},
        {"struck now and then by the robot",
         {{6000, S::WALKING, S::IDLE}, {6750, S::HIT01, S::IDLE}, {19000, S::WALKING, S::IDLE},
          {20750, S::RECOVERING, S::IDLE}, {33000, S::WALKING, S::IDLE}},
         false},
        {"left alone long after a blow",
         {{1000, S::HIT01, S::IDLE}, {16100, S::WAIT, S::IDLE}}, true},
        {"thrown out, struck down out there and dying",
         {{500, S::THROWN, S::IDLE}, {14000, S::WALKING, S::IDLE}, {14500, S::KNOCKUP, S::IDLE},
          {15250, S::DEAD, S::IDLE}},
         false},
        {"waiting while a new robot drops in",
         {{10000, S::WALKING, S::IDLE}, {13000, S::WAIT, S::RESPAWN}, {27000, S::WALKING, S::IDLE}}, false},
        {"free for long after the new robot landed",
         {{3000, S::WAIT, S::RESPAWN}, {18100, S::WALKING, S::IDLE}}, true},
    };
    for (const OutOfViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture game;
        game.enterRoom(tRoom::loadCaves(), 200, 515);
        program->bot->currentRoom->lastPlayerX = 400;
        auto droid = game.spawnDroidAt(-60, 580);
        WorldWatch watch;
        std::optional<std::string> finding;
        int64_t step = 0;
        // Samples every 100 ms until the first finding or the end of the last spell; the spell
        // used is the first whose untilMs is not before t, which needs the spells in ascending
        // order.
        for (int64_t t = 0; !finding && t <= c.spells.back().untilMs; t += 100) {
            std::size_t i = 0;
            while (c.spells[i].untilMs < t) ++i;
            droid->state = c.spells[i].droidState;
            program->bot->state = c.spells[i].botState;
            finding = watch.check(++step, t);
        }
        // value_or names the outcome in the failure message when nothing was found.
        EXPECT_EQ(finding.has_value(), c.found) << finding.value_or("no finding");
        if (finding) {
            EXPECT_NE(finding->find("out of view for 15 s"), std::string::npos) << *finding;
        }
    }
}

TEST(WorldWatch, RoomsKeptAliveAfterPlayLeftThemAreFound) {
    GameFixture game;
    game.enterRoom(tRoom::loadWastes(), 200, 515);
    WorldWatch watch;
    std::vector<std::shared_ptr<tRoom>> keptByMistake;

    std::optional<std::string> finding;
    // Each visit loads a new Graveyard and makes it the current room while keptByMistake holds on
    // to the ones left, checking 10 s apart; the finding is expected on the visit that brings the
    // list to kMostStrayObjects + 2 rooms.
    for (int visit = 0; visit < 10 && !finding; ++visit) {
        keptByMistake.push_back(tRoom::loadGraveyard());
        program->room = keptByMistake.back();
        program->bot->currentRoom = program->room;
        finding = watch.check(visit, 10000 * (visit + 1));
    }
    ASSERT_TRUE(finding);
    EXPECT_NE(finding->find("rooms kept alive after play left them"), std::string::npos) << *finding;
    EXPECT_EQ(keptByMistake.size(), static_cast<std::size_t>(WorldWatch::kMostStrayObjects + 2));
}

}  // namespace
