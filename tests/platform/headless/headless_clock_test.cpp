/*
 * Checks that the headless backend keeps a clock of its own that moves only when told. It starts
 * at 0, and only AdvanceMs, SleepMs, paced presents and polls move it. Actions scheduled with At
 * run in time order as the clock passes them, including actions that schedule further actions.
 * WaitForKey jumps the clock straight to the scripted press that ends the wait. SetUp calls
 * headless::Use before each test, so every test starts from a fresh clock with no pending actions.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

class HeadlessClock : public ::testing::Test {
protected:
    // Use() gives a new backend each time. The last test shows this sets the clock back to 0 and
    // drops actions scheduled on the old backend.
    void SetUp() override { headless::Use(); }
};

TEST_F(HeadlessClock, StartsAtZeroAndMovesOnlyWhenTold) {
    EXPECT_EQ(ClockMs(), 0);
    KeyPresses(Keys::Z);
    PresentFrame(PresentSync::AT_ONCE);
    EXPECT_EQ(ClockMs(), 0);
    headless::AdvanceMs(250);
    EXPECT_EQ(ClockMs(), 250);
    EXPECT_EQ(headless::NowMs(), 250);
}

TEST_F(HeadlessClock, SleepAdvancesByTheRequestedTimeAndIgnoresNegatives) {
    SleepMs(1000);
    EXPECT_EQ(ClockMs(), 1000);
    SleepMs(-20);
    SleepMs(0);
    EXPECT_EQ(ClockMs(), 1000);
}

TEST_F(HeadlessClock, PacedPresentsLandOnSixtiethsOfASecond) {
    std::vector<int64_t> times;
    for (int i = 0; i < 6; ++i) {
        PresentFrame(PresentSync::PACED);
        times.push_back(ClockMs());
    }
    // Each paced present moves to the next sixtieth of a second, rounded up to whole milliseconds:
    // 16.67 becomes 17, 33.33 becomes 34, 66.67 becomes 67 and 83.33 becomes 84, while 50 and 100
    // land exactly.
    EXPECT_EQ(times, (std::vector<int64_t>{17, 34, 50, 67, 84, 100}));
    EXPECT_EQ(headless::PresentCount(), 6);
    headless::AdvanceMs(5);  // 105: the next boundary is 116.67
    PresentFrame(PresentSync::PACED);
    EXPECT_EQ(ClockMs(), 117);
}

TEST_F(HeadlessClock, EveryPollAdvancesByTheConfiguredStepAndNothingElseDoes) {
    // With 3 ms per poll, only the two PollEvents calls below move the clock, giving 2 × 3 = 6.
    // Every other call before them leaves both the clock and the poll count untouched.
    headless::SetMsPerPoll(3);
    KeyIsDown(Keys::Z);
    KeyPresses(Keys::Z);
    PeekQueuedEvent();
    TakeEvent();
    NextTypedChar();
    CloseRequested();
    QuitPending();
    PresentFrame(PresentSync::AT_ONCE);
    ClockMs();
    EXPECT_EQ(ClockMs(), 0) << "queries, presents and clock readings are no polls";
    EXPECT_EQ(headless::PollCount(), 0);
    PollEvents();
    PollEvents();
    EXPECT_EQ(ClockMs(), 6);
    EXPECT_EQ(headless::PollCount(), 2);
}

TEST_F(HeadlessClock, ScriptedActionsRunInTimeOrderWhenTheClockPassesThem) {
    std::vector<std::pair<int, int64_t>> ran;
    headless::At(300, [&] { ran.push_back({3, headless::NowMs()}); });
    headless::At(100, [&] { ran.push_back({1, headless::NowMs()}); });
    headless::At(100, [&] { ran.push_back({2, headless::NowMs()}); });
    // At 99 no action is due yet. The sleep then crosses 100, so both actions for 100 run while
    // NowMs reads 100, in the order they were scheduled, and the clock ends at 99 + 150 = 249.
    headless::AdvanceMs(99);
    EXPECT_TRUE(ran.empty());
    SleepMs(150);
    EXPECT_EQ(ran, (std::vector<std::pair<int, int64_t>>{{1, 100}, {2, 100}}));
    EXPECT_EQ(ClockMs(), 249);
    // Advancing to exactly 300 is enough to run the action due at 300.
    headless::AdvanceMs(51);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(ran.back(), (std::pair<int, int64_t>{3, 300}));
}

TEST_F(HeadlessClock, AnActionMayScheduleAnother) {
    int fired = 0;
    headless::At(10, [&] {
        ++fired;
        // The inner action falls due at 15, which lies inside the same advance to 20, so it also
        // runs before AdvanceMs returns.
        headless::At(headless::NowMs() + 5, [&] { ++fired; });
    });
    headless::AdvanceMs(20);
    EXPECT_EQ(fired, 2);
}

TEST_F(HeadlessClock, WaitForKeyJumpsToTheScriptedPress) {
    // Only a press that happens during the wait can end it; this earlier press is not counted
    // later either.
    headless::PressKey(Keys::X);  // pressed before the wait: forgotten by it
    headless::At(1500, [] { headless::PressKey(Keys::Z); });
    EXPECT_EQ(WaitForKey(), Keys::Z);
    EXPECT_EQ(ClockMs(), 1500);
    EXPECT_EQ(KeyPresses(Keys::Z), 1);  // the hit that ended the wait is still counted
    EXPECT_EQ(KeyPresses(Keys::X), 0);
}

TEST_F(HeadlessClock, WaitForKeyReturnsZeroWhenTheWindowIsClosed) {
    headless::At(40, [] { headless::RequestClose(); });
    EXPECT_EQ(WaitForKey(), 0);
    EXPECT_EQ(ClockMs(), 40);
    EXPECT_EQ(WaitForKey(), 0);  // at once: the close request is sticky
}

TEST_F(HeadlessClock, WaitingWithNothingLeftThatCouldEndItThrows) {
    // The only scripted input is a typed character, which cannot end a wait for a key. Even with
    // polls moving the clock, WaitForKey throws rather than waiting for ever.
    headless::At(20, [] { headless::TypeChar('a'); });  // typing is not a key hit
    EXPECT_THROW(WaitForKey(), std::runtime_error);
    headless::SetMsPerPoll(16);
    EXPECT_THROW(WaitForKey(), std::runtime_error);
}

TEST_F(HeadlessClock, ANewBackendStartsAgainAtZeroWithoutOldActions) {
    bool ran = false;
    headless::At(50, [&] { ran = true; });
    headless::AdvanceMs(10);
    headless::Use();
    EXPECT_EQ(ClockMs(), 0);
    headless::AdvanceMs(100);
    EXPECT_FALSE(ran);
}

TEST_F(HeadlessClock, WindowTitleAndOpeningAreRecorded) {
    EXPECT_FALSE(headless::WindowOpen());
    SetWindowTitle("Quendravox");
    EXPECT_TRUE(OpenWindow(800, 600, 0, 60, 0));
    EXPECT_TRUE(headless::WindowOpen());
    EXPECT_EQ(headless::WindowTitle(), "Quendravox");
}

}  // namespace
