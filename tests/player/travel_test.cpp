// The robot's way between the rooms: up from the Drillpod by the jump pad, on through the
// Graveyard's exit, and back down the Graveyard's hole.

#include <cmath>

#include "player/player_test.h"

namespace {

class TravelTest : public PlayerTest {
protected:
    // Holds `key` until `done` holds (or a few seconds have passed), then lets go. Steps of
    // a 60 Hz frame: a walker reaches an exit at the room's edge only with the last step
    // before the edge stops it.
    template <typename Done>
    void walk(int key, Done done) {
        game.hold(key);
        runUntil(done, 5000, 16);
        game.release(key);
        game.step(5);
    }
};

}  // namespace

TEST_F(TravelTest, FromTheDrillpodUpThePadAndOnThroughTheGraveyardsExit) {
    ASSERT_EQ(program->room->name, "Drillpod");
    walk(Keys::DOWN, [&] { return bot().y > 500; });  // onto the red pad
    game.tap(Keys::S);
    EXPECT_EQ(bot().state, States::JUMP_STRAIGHT_UP);

    runUntil([&] { return program->room->name != "Drillpod"; });
    EXPECT_EQ(program->room->name, "Graveyard");
    EXPECT_EQ(bot().currentRoom, program->room);
    EXPECT_EQ(bot().state, States::IDLE);
    EXPECT_FLOAT_EQ(bot().x, 397);
    EXPECT_FLOAT_EQ(bot().y, 532);
    EXPECT_FLOAT_EQ(bot().alt, 0);

    // Below the tombs on the right, then right into the exit.
    walk(Keys::DOWN, [&] { return bot().y > 560; });
    walk(Keys::RIGHT, [&] { return program->room->name != "Graveyard"; });
    EXPECT_EQ(program->room->name, "Technology Tree");
    EXPECT_EQ(bot().currentRoom, program->room);
    EXPECT_FLOAT_EQ(bot().x, 20);
    EXPECT_GT(bot().y, 560) << "the row is kept";
}

TEST_F(TravelTest, AJumpNearTheGraveyardsHoleDropsTheRobotIntoTheDrillpodFrom700pxUp) {
    game.enterRoom(tRoom::loadGraveyard(), 300, 510);
    const ImagePtr foreground = program->room->imgForeground;
    game.tap(Keys::S);
    ASSERT_EQ(bot().state, States::JUMP_INTO_HOLE);
    EXPECT_FALSE(bot().showShadow);

    runUntil([&] { return bot().upVel <= 0; });
    game.step(5);
    EXPECT_NE(program->room->imgForeground, foreground) << "falling behind the hole's near rim";

    const int64_t fellFor = runUntil([&] { return program->room->name != "Graveyard"; });
    EXPECT_NEAR(fellFor, 1350 - 357, 30) << "about 1.35 s from take-off";
    EXPECT_EQ(program->room->name, "Drillpod");
    EXPECT_EQ(bot().currentRoom, program->room);
    EXPECT_EQ(bot().state, States::JUMPING);
    EXPECT_FLOAT_EQ(bot().alt, 700);
    EXPECT_NEAR(bot().x, 390, 4) << "steered over the hole";
    EXPECT_NEAR(bot().y, 468, 4);

    const int64_t droppedFor = runUntil([&] { return bot().state != States::JUMPING; });
    EXPECT_NEAR(droppedFor, 1000, 15) << "700 px at 1400 px/s²";
    EXPECT_EQ(bot().state, States::IDLE);
    EXPECT_FLOAT_EQ(bot().alt, 0);
    EXPECT_TRUE(bot().showShadow);
}
