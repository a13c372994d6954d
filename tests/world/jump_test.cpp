// The Drillpod's jump pad and the Graveyard's jump controller: which jumps they take over.

#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/jump_controller.h"
#include "world/jump_pad.h"
#include "world/room.h"

namespace {

class JumpTest : public ::testing::Test {
protected:
    tBattleBot& bot() const { return game.bot(); }

    // Puts the robot standing at (x, y) in a fresh `room` and presses the jump key.
    int jumpAt(const std::shared_ptr<tRoom>& room, float x, float y) {
        // The robot is placed fresh, made idle with alt 0 so it stands on the ground, then given
        // one 5 ms step before the jump key is tapped. The state read right after the tap shows
        // who handled the jump: JUMP_STRAIGHT_UP or JUMP_INTO_HOLE when a room object took it
        // over, JUMPING for an ordinary jump.
        game.enterRoom(room, x, y);
        bot().setStateIdle();
        bot().alt = 0;
        game.step(5);
        game.tap(Keys::S);
        return bot().state;
    }

    GameFixture game;
};

}  // namespace

// The cases probe the pad's rectangle from both sides: the half-pixel points sit just inside its
// corners, while x 264 or 530 and y 484 or 562 lie on its edges and must not launch. A fresh
// Drillpod is loaded for each case.
TEST_F(JumpTest, ThePadLaunchesOnlyARobotStandingInsideItsArea) {
    game.startInDrillpod();
    struct Case {
        float x, y;
        bool launched;
    };
    // The pad covers (264, 484) to (530, 562); its edges are outside.
    const Case cases[] = {
        {397, 523, true},   {264.5f, 484.5f, true}, {529.5f, 561.5f, true}, {264, 523, false},
        {530, 523, false},  {397, 484, false},      {397, 562, false},      {200, 523, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        const int state = jumpAt(tRoom::loadDrillpod(), c.x, c.y);
        EXPECT_EQ(state, c.launched ? States::JUMP_STRAIGHT_UP : States::JUMPING);
        game.runFor(1100);  // the pad's cooldown passes
    }
}

// Holding RIGHT puts the robot in WALKING, and the pad takes only a standing robot. After 1500 ms
// it is still in the Drillpod, so an ordinary jump there does not leave the room.
TEST_F(JumpTest, AWalkingRobotOnThePadMakesAnOrdinaryJump) {
    game.startInDrillpod();
    game.enterRoom(program->room, 397, 523);
    game.hold(Keys::RIGHT);
    game.step(5);
    ASSERT_EQ(bot().state, States::WALKING);
    game.tap(Keys::S);
    EXPECT_EQ(bot().state, States::JUMPING);
    game.release(Keys::RIGHT);
    game.runFor(1500);
    EXPECT_EQ(program->room->name, "Drillpod");
}

// The second try comes about 500 ms after the launch and is refused; the third comes about 1000 ms
// after and is accepted. The cooldown therefore ends somewhere between those two times.
TEST_F(JumpTest, ThePadLaunchesAtMostOnceASecond) {
    game.startInDrillpod();
    auto pad = std::static_pointer_cast<tJumpPad>(program->room->roomObject[0]);
    ASSERT_TRUE(pad);
    EXPECT_EQ(jumpAt(program->room, 397, 523), States::JUMP_STRAIGHT_UP);
    game.runFor(500);
    EXPECT_EQ(jumpAt(program->room, 397, 523), States::JUMPING) << "half a second later: refused";
    game.runFor(500);
    EXPECT_EQ(jumpAt(program->room, 397, 523), States::JUMP_STRAIGHT_UP) << "a second later";
}

// A fresh Graveyard is loaded for each case, so playerIsHijacked starts false every time. The case
// at y 560 lies below the area. A hijacked robot is sent to (390, 468), which lies inside the
// hole's forbidden rectangle (202, 418)-(584, 487).
TEST_F(JumpTest, TheControllerTakesOverOnlyAStandingRobotInsideItsArea) {
    game.startInDrillpod();
    struct Case {
        float x, y;
        bool hijacked;
    };
    // The area covers (202, 487) to (584, 531); its edges are outside.
    const Case cases[] = {
        {300, 510, true}, {202.5f, 487.5f, true}, {583.5f, 530.5f, true}, {202, 510, false},
        {584, 510, false}, {300, 487, false},     {300, 531, false},     {300, 560, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        const int state = jumpAt(tRoom::loadGraveyard(), c.x, c.y);
        EXPECT_EQ(state, c.hijacked ? States::JUMP_INTO_HOLE : States::JUMPING);
        auto controller = std::static_pointer_cast<tJumpController>(program->room->roomObject[0]);
        EXPECT_EQ(controller->playerIsHijacked, c.hijacked);
        if (c.hijacked) {
            EXPECT_FLOAT_EQ(bot().targetX, 390);
            EXPECT_FLOAT_EQ(bot().targetY, 468);
        }
    }
}

// The controller, like the pad, only takes over a standing robot. A walking robot inside its area
// makes a plain JUMPING.
TEST_F(JumpTest, AWalkingRobotNearTheHoleMakesAnOrdinaryJump) {
    game.startInDrillpod();
    game.enterRoom(tRoom::loadGraveyard(), 300, 510);
    game.hold(Keys::RIGHT);
    game.step(5);
    ASSERT_EQ(bot().state, States::WALKING);
    game.tap(Keys::S);
    EXPECT_EQ(bot().state, States::JUMPING);
}
