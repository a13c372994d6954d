// How long the headless backend takes to draw and present one frame of play: the Drillpod with
// its foreground, the robot and a squad of droids. A measurement, not a check: run it by hand
// with --gtest_also_run_disabled_tests --gtest_filter='*DrawSpeed*' on a Release build.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "support/game_fixture.h"

namespace {

TEST(DrawSpeed, DISABLED_HeadlessPlayFrame) {
    GameFixture game;
    game.startInDrillpod();
    for (int i = 0; i < 8; ++i) game.spawnDroidAt(200.0f + 60.0f * i, 420.0f + 15.0f * (i % 4));
    game.runFor(500);
    constexpr int kFrames = 400;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        game.step();
        game.drawFrame();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("headless play frame (step + draw + present): %.3f ms\n", ms / kFrames);
    const auto stepStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) game.step();
    const double stepMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - stepStart).count();
    std::printf("of which one logic step: %.3f ms\n", stepMs / kFrames);
    EXPECT_GE(headless::PresentCount(), kFrames);
}

}  // namespace
