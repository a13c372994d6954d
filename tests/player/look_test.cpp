// How the robot looks: its animation frames, and its drawing with the shadow on the floor and
// the health bar under its feet.

#include <functional>
#include <vector>

#include "assets/gfx.h"
#include "player/player_test.h"

namespace {

class LookTest : public PlayerTest {
protected:
    // The frame shown at each of `samples` moments `everyMs` apart, from now on.
    std::vector<int> framesEvery(int64_t everyMs, int samples) {
        std::vector<int> frames;
        for (int i = 0; i < samples; ++i) {
            frames.push_back(bot().getFrameNoNull());
            game.runFor(everyMs);
        }
        return frames;
    }
    // The robot drawn alone on black.
    std::vector<uint32_t> drawRobot() {
        ClearScreen();
        bot().draw();
        PresentFrame(PresentSync::AT_ONCE);
        return headless::Framebuffer();
    }
};

}  // namespace

TEST_F(LookTest, WalkingRunningAndFallingStepThroughTheirFrames) {
    struct Case {
        const char* what;
        std::function<void()> start;
        int64_t everyMs;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"walking", [&] { game.hold(Keys::RIGHT); game.step(5); }, 200, {0, 1, 2, 3, 0, 1}},
        {"running", [&] { game.hold(Keys::RIGHT); game.step(5); bot().setStateRunning(); }, 125, {0, 1, 2, 3, 0}},
        {"falling dead", [&] { bot().setStateDead(0); }, 200, {0, 1, 2, 2, 2}},
    };
    game.enterRoom(tRoom::loadWastes(), 500, 500);  // room to walk in
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bot().x = 500;
        c.start();
        game.runFor(2);  // off the beat of the animation timer
        EXPECT_EQ(framesEvery(c.everyMs, static_cast<int>(c.frames.size())), c.frames);
        game.release(Keys::RIGHT);
        bot().setStateIdle();
        game.runFor(300);
    }
}

TEST_F(LookTest, EachStateShowsItsPicture) {
    struct Case {
        int state;
        const ImagePtr& image;
    };
    const Case cases[] = {
        {States::IDLE, tGfx::imgBbIdle},         {States::WALKING, tGfx::imgBbWalk},
        {States::RUN_PUNCH, tGfx::imgBbPunch02Cross}, {States::KNOCKUP, tGfx::imgBbPunched},
        {States::COLLAPSED, tGfx::imgBbFalling},  {States::JUMP_INTO_HOLE, tGfx::imgBbJump},
        {States::GRABBED, tGfx::imgBbIdle},      {States::THROWN, tGfx::imgBbIdle},
    };
    for (const Case& c : cases) {
        bot().state = c.state;
        EXPECT_EQ(bot().getImage(), c.image) << "state " << c.state;
    }
    // Landing after a rebuild: the jump picture in the air, the crouch once down.
    bot().state = States::RESPAWN;
    bot().alt = 10;
    EXPECT_EQ(bot().getImage(), tGfx::imgBbJump);
    bot().alt = 0;
    EXPECT_EQ(bot().getImage(), tGfx::imgBbThunderdrop);
    // The kicking leg stays out for the kick's 150 ms after a kick that landed.
    bot().alt = 300;
    bot().setStateJumping();
    bot().setStateJumpingKick();
    bot().setStateJumpkickRecover();
    EXPECT_EQ(bot().getImage(), tGfx::imgBbJumpKick);
    game.runFor(150);
    EXPECT_EQ(bot().getImage(), tGfx::imgBbJump);
}

TEST_F(LookTest, TheShadowStaysOnTheFloorWhileTheRobotFlies) {
    bot().y = 500;
    bot().alt = 250;
    const auto withShadow = drawRobot();
    bot().hideShadow();
    const auto without = drawRobot();
    // The shadow lies within a few rows of the floor line, the body far above it.
    int differingNearFloor = 0, differingElsewhere = 0;
    for (int row = 0; row < Constants::SCREEN_HEIGHT; ++row)
        for (int col = 0; col < Constants::SCREEN_WIDTH; ++col) {
            const std::size_t i = static_cast<std::size_t>(row * Constants::SCREEN_WIDTH + col);
            if (withShadow[i] == without[i]) continue;
            if (row > 460 && row < 540) ++differingNearFloor;
            else ++differingElsewhere;
        }
    EXPECT_GT(differingNearFloor, 100);
    EXPECT_EQ(differingElsewhere, 0);
}

TEST_F(LookTest, TheHealthBarSitsUnderTheFeetAndShowsWhatIsLeft) {
    bot().x = 300;
    bot().y = 500;
    bot().health = 50;  // half
    drawRobot();
    const int barLeft = 300 - 50, barTop = 500 + 20;
    const auto green = [](uint32_t p) { return ((p >> 8) & 0xff) > ((p >> 16) & 0xff); };
    EXPECT_TRUE(green(headless::Pixel(barLeft + 25, barTop + 4))) << "the filled left half";
    EXPECT_FALSE(green(headless::Pixel(barLeft + 75, barTop + 4))) << "the emptied right half";

    bot().health = 0;
    bot().hideShadow();
    const auto noBar = drawRobot();
    EXPECT_EQ(noBar[static_cast<std::size_t>((barTop + 4) * Constants::SCREEN_WIDTH + barLeft + 25)], 0xff000000u)
        << "no bar once the health is gone";
}
