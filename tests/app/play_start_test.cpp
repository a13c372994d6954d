// The step from the systems check into play: the key that leaves the systems check still
// counts for the game loop, and nothing pressed before play moves the robot.

#include <gtest/gtest.h>

#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/startup.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/battlebot.h"

namespace {

class PlayStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Use();
        headless::SetMsPerPoll(1);
        gameCompleted = 0;
    }
    void TearDown() override {
        if (program) program->list.Clear();
        program.reset();
    }
    static void tapAt(int64_t atMs, int key) {
        headless::At(atMs, [key] { headless::PressKey(key); });
        headless::At(atMs + 50, [key] { headless::ReleaseKey(key); });
    }
};

TEST_F(PlayStartTest, EscapeOnTheSystemsCheckEndsTheGameInItsFirstPass) {
    tapAt(100, Keys::Z);         // title
    tapAt(200, Keys::S);         // types 's': the intro text
    tapAt(300, Keys::ESCAPE);    // systems check
    bool played = false;
    headless::At(400, [&] { played = true; });
    tapAt(5000, Keys::ESCAPE);   // would end a game that had gone on

    EXPECT_EQ(startGame(), 0);

    EXPECT_FALSE(played) << "play went on after Escape";
    EXPECT_LT(headless::NowMs(), 400);
    EXPECT_EQ(gameCompleted, 0);
}

TEST_F(PlayStartTest, ArrowTapsDuringTheIntroDoNotSetTheRobotRunning) {
    constexpr int64_t kPlay = 3100;
    tapAt(100, Keys::Z);
    tapAt(1000, Keys::RIGHT);    // two taps of the same arrow, while the intro text shows
    tapAt(2000, Keys::RIGHT);
    tapAt(3000, Keys::S);
    constexpr int kEnter = 13;   // does nothing in play: the robot is idle unless it runs
    tapAt(kPlay, kEnter);        // systems check: play begins
    int stateAt20ms = -1, stateAfterDoubleTap = -1;
    headless::At(kPlay + 20, [&] { stateAt20ms = program->bot->state; });
    // In play, a double tap still runs.
    tapAt(kPlay + 500, Keys::RIGHT);
    headless::At(kPlay + 600, [] { headless::PressKey(Keys::RIGHT); });
    headless::At(kPlay + 650, [&] { stateAfterDoubleTap = program->bot->state; });
    tapAt(kPlay + 1000, Keys::ESCAPE);

    EXPECT_EQ(startGame(), 0);

    EXPECT_EQ(stateAt20ms, States::IDLE);
    EXPECT_EQ(stateAfterDoubleTap, States::RUNNING);
}

}  // namespace
