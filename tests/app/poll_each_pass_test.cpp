// Each pass of the game's loops looks at the window system exactly once, however many times
// its step, its drawing and its checks read the keyboard.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/globals.h"
#include "app/program.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace {

TEST(PollEachPass, EveryPassOfPlayLooksOnceWhileTheRobotIsSteeredAndPunches) {
    GameFixture game;
    headless::SetMsPerPoll(1);
    // Keys come and go between passes: held arrows, fresh punches, a double tap that runs.
    for (int64_t t = 10; t < 400; t += 40) {
        const int key = t % 80 == 10 ? Keys::Z : Keys::RIGHT;
        headless::At(t, [key] { headless::PressKey(key); });
        headless::At(t + 15, [key] { headless::ReleaseKey(key); });
    }
    std::vector<int64_t> looksPerPass;
    int64_t looksBefore = -1;
    program->onPass = [&] {
        const int64_t looks = headless::PollCount();
        if (looksBefore >= 0) looksPerPass.push_back(looks - looksBefore);
        looksBefore = looks;
        if (headless::NowMs() >= 500) headless::RequestClose();
    };
    program->run();

    ASSERT_GT(looksPerPass.size(), 400u);
    for (std::size_t pass = 0; pass < looksPerPass.size(); ++pass)
        ASSERT_EQ(looksPerPass[pass], 1) << "pass " << pass;
    EXPECT_GT(headless::PresentCount(), 100);
}

TEST(PollEachPass, ThePauseScreenLooksOnceARefreshAndShowsItsStillFrameOnce) {
    GameFixture game;
    game.startInDrillpod();
    headless::At(500, [] { headless::PressKey(Keys::P); });
    const int64_t looksBefore = headless::PollCount();
    const int presentsBefore = headless::PresentCount();

    EXPECT_TRUE(program->doPause());

    EXPECT_EQ(headless::PresentCount() - presentsBefore, 1);
    EXPECT_NEAR(static_cast<double>(headless::PollCount() - looksBefore), 30.0, 1.0) << "60 a second for half a second";
}

}  // namespace
