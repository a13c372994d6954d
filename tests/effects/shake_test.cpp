// Screen shake: a jolt every 25 ms, amplitude decaying to nothing over the shake.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/shake.h"
#include "support/game_fixture.h"

namespace {

class ShakeTest : public ::testing::Test {
protected:
    // Moves the virtual clock to `ms` and runs one shake step there.
    void updateAt(int64_t ms) {
        // Advances the virtual clock by the difference, so `ms` must not be earlier than the
        // current time.
        headless::AdvanceMs(ms - headless::NowMs());
        tShake::update();
    }
    GameFixture game;
};

TEST_F(ShakeTest, UppercutShakeDecaysEvery25msAndStopsAtItsEnd) {
    struct Case { int64_t at; float amplitude; };
    // start(6, 250) makes 250 / 25 = 10 jolts. The amplitude drops by 6 / 10 = 0.6 at each 25 ms
    // boundary and holds between boundaries: 5.4 at 25 ms and 0.6 at 225 ms.
    const Case cases[] = {
        {0, 6.0f},    {24, 6.0f},  {25, 5.4f},  {49, 5.4f},  {50, 4.8f},  {75, 4.2f},
        {100, 3.6f},  {125, 3.0f}, {150, 2.4f}, {175, 1.8f}, {200, 1.2f}, {225, 0.6f}, {249, 0.6f},
    };
    // Over many runs the offsets fill each jolt's range but never leave it.
    float largest[std::size(cases)] = {};
    for (int seed = 1; seed <= 60; ++seed) {
        headless::Use();
        // Seeding each run makes its random offsets reproducible, while runs with different seeds
        // cover different offsets.
        SeedRandom(seed);
        tShake::start(6, 250);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            updateAt(c.at);
            ASSERT_NEAR(tShake::magnitude, c.amplitude, 1e-4) << "at " << c.at << " ms";
            ASSERT_LE(std::abs(tShake::offsetX), c.amplitude + 1e-4f) << "at " << c.at << " ms";
            ASSERT_LE(std::abs(tShake::offsetY), c.amplitude + 1e-4f) << "at " << c.at << " ms";
            largest[i] = std::max({largest[i], std::abs(tShake::offsetX), std::abs(tShake::offsetY)});
        }
        // At 250 ms the shake has run its length, so the offsets return to exactly 0, and they
        // stay there afterwards.
        updateAt(250);
        EXPECT_EQ(tShake::offsetX, 0.0f);
        EXPECT_EQ(tShake::offsetY, 0.0f);
        updateAt(400);
        EXPECT_EQ(tShake::offsetX, 0.0f);
    }
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_GT(largest[i], 0.8f * cases[i].amplitude) << "at " << cases[i].at << " ms";
}

TEST_F(ShakeTest, OffsetsHoldStillBetweenJolts) {
    tShake::start(6, 250);
    const float x0 = tShake::offsetX, y0 = tShake::offsetY;
    // Updates at 10 ms and 24 ms fall before the next 25 ms boundary, so the offsets from start()
    // must not change.
    updateAt(10);
    updateAt(24);
    EXPECT_EQ(tShake::offsetX, x0);
    EXPECT_EQ(tShake::offsetY, y0);
    updateAt(25);
    EXPECT_NE(tShake::offsetX, x0);
    const float x1 = tShake::offsetX;
    updateAt(40);
    EXPECT_EQ(tShake::offsetX, x1);
}

TEST_F(ShakeTest, SecondStartReplacesTheRunningShake) {
    tShake::start(6, 250);
    updateAt(100);
    tShake::start(10, 333);  // a rebuilt robot lands during the uppercut's shake
    EXPECT_FLOAT_EQ(tShake::magnitude, 10.0f);
    updateAt(125);
    // The new shake has 333 / 25 = 13.32 jolts of 10 / 13.32 ≈ 0.751 each, so the amplitude at its
    // first boundary is about 9.249.
    EXPECT_NEAR(tShake::magnitude, 10.0f - 10.0f / (333.0f / 25.0f), 1e-4);
    updateAt(300);  // the first shake would have ended at 250
    EXPECT_GT(tShake::magnitude, 0.0f);
    EXPECT_TRUE(tShake::offsetX != 0.0f || tShake::offsetY != 0.0f);
    // The second shake started at 100 ms and lasts 333 ms, so it ends at 433 ms.
    updateAt(433);
    EXPECT_EQ(tShake::offsetX, 0.0f);
    EXPECT_EQ(tShake::offsetY, 0.0f);
}

// Checks that the program's own step drives tShake::update, without calling it directly.
TEST_F(ShakeTest, ShakeMovesTheWholePictureThroughTheProgramStep) {
    game.startInDrillpod();
    tShake::start(10, 333);
    game.step(30);
    ASSERT_TRUE(tShake::offsetX != 0.0f || tShake::offsetY != 0.0f);
    game.runFor(400);
    EXPECT_EQ(tShake::offsetX, 0.0f);
    EXPECT_EQ(tShake::offsetY, 0.0f);
}

}  // namespace
