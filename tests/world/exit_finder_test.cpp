// The exit finder: every four seconds an arrow at each exit of the robot's room.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "effects/exit_arrow.h"
#include "effects/effects_support.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/exit_finder.h"
#include "world/room.h"

namespace {

// Integer position and direction, so expected arrows compare exactly.
struct Arrow {
    int x, y, direction;
    bool operator==(const Arrow&) const = default;
};

// Lets gtest print arrows that do not match.
std::ostream& operator<<(std::ostream& out, const Arrow& a) {
    return out << "(" << a.x << ", " << a.y << ", dir " << a.direction << ")";
}

class ExitFinderTest : public ::testing::Test {
protected:
    // The robot must be in play before any room can be entered.
    void SetUp() override { game.startInDrillpod(); }

    void enter(const std::shared_ptr<tRoom>& room) {
        game.enterRoom(room, 400, 500);
        // Clears the UI list so that arrows from the previous room are not counted for this one.
        program->listUi.Clear();
    }
    // The arrows that appeared since the last call, where they were put.
    std::vector<Arrow> newArrows() {
        std::vector<Arrow> found;
        for (auto& arrow : objectsOfKind<tExitArrow>(program->listUi)) {
            // `seen` holds the arrows it has counted, so a later call skips them; keeping them
            // alive also stops a new arrow from reusing a freed address.
            if (!seen.insert(arrow).second) continue;
            EXPECT_EQ(arrow->currentRoom, program->bot->currentRoom);
            // Holds only when called in the same step that made the arrow, since program->time
            // moves on.
            EXPECT_EQ(arrow->duration, program->time + 334) << "lives 334 ms";
            // x and y are truncated to int for the comparison.
            found.push_back({static_cast<int>(arrow->x), static_cast<int>(arrow->y), arrow->direction});
        }
        return found;
    }

    GameFixture game;
    std::set<std::shared_ptr<tExitArrow>> seen;  // kept alive: each is counted once
};

TEST_F(ExitFinderTest, EveryExitOfTheRobotsRoomGetsAnArrowPointingOut) {
    using C = Constants;
    struct Case { int roomId; std::vector<Arrow> arrows; };
    const Case cases[] = {
        {C::ROOM_DRILLPOD, {}},
        {C::ROOM_GRAVEYARD, {{780, 516, C::DIR_RIGHT}}},
        {C::ROOM_TECHTREE, {{-2, 516, C::DIR_LEFT}, {780, 516, C::DIR_RIGHT}}},
        {C::ROOM_WASTES, {{-1, 516, C::DIR_LEFT}, {2744, 516, C::DIR_RIGHT}}},
        {C::ROOM_CAVES, {{-1, 516, C::DIR_LEFT}, {1678, 516, C::DIR_RIGHT}}},
        {C::ROOM_MONOLITH, {}},
    };
    for (const Case& c : cases) {
        enter(tRoom::loadRoom(c.roomId));
        // Zero puts the next round in the past; step(0) runs one logic step without moving the
        // clock, so the round happens here.
        tExitFinder::exitFinderTimer = 0;  // due now
        game.step(0);
        EXPECT_EQ(newArrows(), c.arrows) << program->bot->currentRoom->name;
    }
}

TEST_F(ExitFinderTest, SlotWithoutALeftEdgeGetsNoArrow) {
    auto room = std::make_shared<tRoom>();
    room->width = 800;
    // Slot 0 begins at x 0 and gets no arrow; slot 1 is never set. Each arrow is placed at its
    // region's left x whichever way it points: 700 for the right exit, 10 for the left one, whose
    // middle of 400..500 is 450.
    room->setExitRegion(0, 0, 430, 20, 602, Constants::ROOM_GRAVEYARD, 760, 560, Constants::DIR_LEFT);
    room->setExitRegion(2, 700, 431, 800, 602, Constants::ROOM_WASTES, 20, -1, Constants::DIR_RIGHT);
    room->setExitRegion(3, 10, 400, 30, 500, Constants::ROOM_CAVES, 20, -1, Constants::DIR_LEFT);
    enter(room);
    tExitFinder::exitFinderTimer = 0;
    game.step(0);
    // The middle of 431..602 truncates to 517.
    EXPECT_EQ(newArrows(), (std::vector<Arrow>{{700, 517, Constants::DIR_RIGHT}, {10, 450, Constants::DIR_LEFT}}));
}

TEST_F(ExitFinderTest, ArrowsComeEveryFourSecondsAlsoWhileAFightHoldsTheExitsClosed) {
    // The same timing with and without a fight: enemies and lastPlayerX make the room a held
    // fight, yet the rounds must not change.
    for (int enemies : {0, 2}) {
        enter(tRoom::loadRoom(Constants::ROOM_GRAVEYARD));
        program->bot->currentRoom->enemyCounter = enemies;
        program->bot->currentRoom->lastPlayerX = 400;
        // The first round is due 5 ms ahead, so with 5 ms steps it lands at 5, then every 4000 ms:
        // 4005, 8005, 12005 before the 12100 limit.
        tExitFinder::exitFinderTimer = static_cast<int32_t>(game.now() + 5);
        const int64_t start = game.now();
        std::vector<int64_t> rounds;
        while (game.now() < start + 12100) {
            game.step(5);
            if (!newArrows().empty()) rounds.push_back(game.now() - start);
        }
        EXPECT_EQ(rounds, (std::vector<int64_t>{5, 4005, 8005, 12005})) << enemies << " enemies";
    }
}

TEST_F(ExitFinderTest, NewRoomWaitsForTheNextTickAndItsArrowsDriftApart) {
    enter(tRoom::loadRoom(Constants::ROOM_GRAVEYARD));
    tExitFinder::exitFinderTimer = 0;
    // At 5 ms the Graveyard's one arrow appears and the next round is due at 4005.
    game.step(5);
    ASSERT_EQ(newArrows().size(), 1u);
    game.runFor(995);
    // Entering a room at 1000 ms does not bring the round forward.
    game.enterRoom(tRoom::loadRoom(Constants::ROOM_TECHTREE), 400, 500);
    game.runFor(2995);  // 3995 ms
    EXPECT_TRUE(newArrows().empty()) << "no arrows on entering";
    // The step reaching 4005 ms brings the Techtree's two arrows.
    game.step(10);
    // Taken before the 300 ms run, while the new arrows are still in the UI list.
    auto arrows = objectsOfKind<tExitArrow>(program->listUi);
    ASSERT_EQ(newArrows().size(), 2u);
    game.runFor(300);
    std::vector<float> xs;
    for (auto& arrow : arrows)
        if (arrow->currentRoom == program->bot->currentRoom) xs.push_back(arrow->x);
    ASSERT_EQ(xs.size(), 2u);
    // In 300 ms each arrow has moved about 15 px outward from its exit: the left one from -2 to
    // -17, the right one from 780 to 795.
    EXPECT_NEAR(xs[0], -2.0f - 15.0f, 1.0f) << "the left exit's arrow drifts left";
    EXPECT_NEAR(xs[1], 780.0f + 15.0f, 1.0f) << "the right exit's arrow drifts right";
}

}  // namespace
