// Playing with a gamepad: the game sees the pad as its keyboard, so the double tap runs and
// back, forward, punch fires the electroblast, from the d-pad as from the stick.

#include "player/bot_blast.h"
#include "player/player_test.h"

using platform::PadAxis;
using platform::PadButton;

namespace {

class PadPlayTest : public PlayerTest {
protected:
    // One push of the arrow `right` (or left) by the d-pad or by the stick, held for a step.
    void push(bool right, bool stick, bool down) {
        if (stick) headless::PadAxis(PadAxis::LEFT_X, down ? (right ? 32767 : -32768) : 0);
        else headless::PadButton(right ? PadButton::DPAD_RIGHT : PadButton::DPAD_LEFT, down);
    }
    void tapArrow(bool right, bool stick) {
        push(right, stick, true);
        game.step(5);
        push(right, stick, false);
        game.step(5);
    }
    void tapButton(PadButton button) {
        headless::PadButton(button, true);
        game.step(5);
        headless::PadButton(button, false);
        game.step(5);
    }
};

TEST_F(PadPlayTest, ADoubleTapRunsFromTheDpadAndFromTheStick) {
    for (bool stick : {false, true}) {
        SCOPED_TRACE(stick ? "stick" : "d-pad");
        game.enterRoom(tRoom::loadWastes(), 500, 500);
        game.runFor(300);  // no buffered presses left from the case before
        tapArrow(true, stick);
        push(true, stick, true);
        game.step(5);
        EXPECT_EQ(bot().state, States::RUNNING);
        const float from = bot().x;
        game.runFor(100);
        EXPECT_GT(bot().x, from + 30) << "running right at 400 px/s";
        push(true, stick, false);
        runUntil([&] { return bot().state == States::IDLE; }, 1000);
    }
}

TEST_F(PadPlayTest, BackForwardAndTheSouthButtonFireTheElectroblast) {
    tapArrow(false, false);
    tapArrow(true, true);  // the forward push may come from the stick
    const std::size_t mark = soundMark();
    headless::PadButton(PadButton::SOUTH, true);
    game.step(5);
    EXPECT_EQ(bot().state, States::SHOOTING);
    EXPECT_EQ(soundsSince(mark, "Music/botShoot.ogg"), 1);
    int blasts = 0;
    for (ObjectPtr entry : program->list) blasts += std::dynamic_pointer_cast<tBotBlast>(entry) != nullptr;
    EXPECT_EQ(blasts, 1);
    headless::PadButton(PadButton::SOUTH, false);
}

TEST_F(PadPlayTest, TheFaceButtonsJumpAndBlock) {
    headless::PadButton(PadButton::WEST, true);
    game.step(5);
    game.step(5);
    EXPECT_EQ(bot().state, States::BLOCKING);
    headless::PadButton(PadButton::WEST, false);
    runUntil([&] { return bot().state == States::IDLE; }, 1000);
    tapButton(PadButton::EAST);
    EXPECT_GT(bot().alt, 0) << "in the air";
}

}  // namespace
