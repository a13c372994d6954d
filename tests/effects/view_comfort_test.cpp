// The settings for light-sensitive players: the boss's white-out fades in and hit flashes are
// dimmed (flashes = reduced), the picture holds still (screen_shake = off). They change only
// what is drawn: play, and so every recording, runs the same with them.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "actors/actor.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "replay/replay_file.h"
#include "effects/blast_strike_flash.h"
#include "effects/shake.h"
#include "effects/strike_flash.h"
#include "effects/white_screen.h"
#include "effects_support.h"
#include "enemies/dummy.h"
#include "settings/player_settings.h"
#include "settings/settings.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "support/watched_replay.h"

namespace {

// Sets the two comfort flags and leaves every other setting at its default.
void useComfort(bool reducedFlashes, bool screenShake) {
    platform::Settings settings;
    settings.reducedFlashes = reducedFlashes;
    settings.screenShake = screenShake;
    platform::UseSettings(settings, "");
}

class ViewComfortTest : public ::testing::Test {
protected:
    // The settings are applied globally, so the defaults are restored to keep one test's comfort
    // flags from reaching the next.
    void TearDown() override { platform::UseSettings(platform::Settings(), ""); }
};

TEST_F(ViewComfortTest, TheWhiteOutFadesInOverHalfASecondWithReducedFlashesAndEndsTheGameOnTime) {
    struct Case {
        int64_t at;  // ms since the boss's white-out began
        int fullGrey, reducedGrey;
    };
    // With reduced flashes, the grey rises linearly over the first 500 ms: 100 / 500 × 255 = 51
    // and 250 / 500 × 255 ≈ 128. From 1250 ms, both modes fade alike to 0 at 2500 ms: 1875 ms
    // gives ≈ 128 and 2250 ms gives 51.
    const Case cases[] = {
        {0, 255, 0}, {100, 255, 51}, {250, 255, 128}, {400, 255, 204},
        {500, 255, 255}, {1000, 255, 255}, {1875, 128, 128}, {2250, 51, 51},
    };
    for (const bool reduced : {false, true}) {
        useComfort(reduced, true);
        GameFixture game;
        game.startInDrillpod();
        auto flash = tWhiteScreen::Create();
        program->listUi.AddLast(flash);
        const int64_t began = game.now();
        for (const Case& c : cases) {
            game.runFor(began + c.at - game.now(), 10);
            ClearScreen();
            flash->draw();
            // Reads only the low byte of the centre pixel. The white-out is grey, so one channel
            // stands for all three.
            const int grey = static_cast<int>(headless::Pixel(400, 300) & 0xFF);
            EXPECT_NEAR(grey, reduced ? c.reducedGrey : c.fullGrey, 3)
                << (reduced ? "reduced" : "full") << " flashes, at " << c.at << " ms";
        }
        // Stepping 10 ms at a time to 2490 ms and then to 2510 ms brackets the 2500 ms end.
        game.runFor(began + 2490 - game.now(), 10);
        EXPECT_EQ(program->state, gamestates::NORMAL);
        game.runFor(20, 10);
        EXPECT_EQ(program->state, gamestates::COMPLETED) << "the game ends at 2.5 s either way";
    }
}

// Every channel of every pixel, added up, and the box they are in.
struct Light {
    int64_t sum = 0;
    LitBox box;
};

// Draws the flash alone on a cleared screen, then sums R + G + B over the whole framebuffer and
// takes the lit box.
Light lightOf(tHitFlash& flash) {
    ClearScreen();
    flash.draw();
    Light light;
    for (uint32_t p : headless::Framebuffer()) light.sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
    light.box = litBox();
    return light;
}

TEST_F(ViewComfortTest, HitFlashesAreDimmedInTheSamePlaceWithReducedFlashes) {
    GameFixture game;
    game.startInDrillpod();
    auto victim = game.spawnDroidAt(300, 460);
    for (const bool blast : {false, true}) {
        std::shared_ptr<tHitFlash> flash;
        if (blast) flash = tBlastStrikeFlash::Create(*victim);
        else flash = tStrikeFlash::Create(*victim);
        useComfort(false, true);
        // The same flash object is drawn under both settings, so the dimming depends on the
        // settings at draw time, not at creation.
        const Light full = lightOf(*flash);
        useComfort(true, true);
        const Light dimmed = lightOf(*flash);
        ASSERT_GT(full.sum, 0) << blast;
        // Dimmed light is about 35 % of full. Equal left and bottom edges show the sprite is drawn
        // in the same place.
        EXPECT_NEAR(static_cast<double>(dimmed.sum) / static_cast<double>(full.sum), 0.35, 0.02) << blast;
        EXPECT_EQ(dimmed.box.left, full.box.left) << blast;
        EXPECT_EQ(dimmed.box.bottom, full.box.bottom) << blast;
    }
}

TEST_F(ViewComfortTest, WithTheShakeOffThePictureHoldsStillWhilePlayStillShakes) {
    GameFixture game;
    game.startInDrillpod();
    game.spawnDroidAt(550, 470);
    tShake::start(10, 333);
    game.step(30);
    // Keeps the offsets play produced after 30 ms, so the frames below differ only in how they are
    // drawn.
    const float offsetX = tShake::offsetX, offsetY = tShake::offsetY;
    ASSERT_TRUE(offsetX != 0.0f || offsetY != 0.0f);

    auto frame = [&] {
        game.drawFrame();
        return headless::Framebuffer();
    };
    // A reference frame drawn with zero offsets, then restored so play's state is the same as
    // before.
    tShake::offsetX = tShake::offsetY = 0;
    const std::vector<uint32_t> still = frame();
    tShake::offsetX = offsetX;
    tShake::offsetY = offsetY;
    const std::vector<uint32_t> shaken = frame();
    EXPECT_NE(shaken, still) << "the shake moves the picture when it is on";

    useComfort(false, false);
    // With the shake off, the frame matches the zero-offset one, even though tShake still holds
    // non-zero offsets.
    EXPECT_EQ(frame(), still) << "room, fighters and bars stand where they would without a shake";
    EXPECT_EQ(tShake::offsetX, offsetX) << "play keeps its shake";
    EXPECT_EQ(tShake::offsetY, offsetY);
}

TEST_F(ViewComfortTest, RecordingsReplayTheSameWithReducedFlashesAndNoShake) {
    // The replay files are found relative to the source tree named by this variable.
    const char* root = std::getenv("QV_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "run through ctest, which sets QV_SOURCE_DIR";
    useComfort(true, false);
    // The uppercuts' shakes, a robot destroyed and the new one's landing shake.
    for (const char* name : {"first-fight.qvr", "fall-and-rebuild.qvr"}) {
        const auto path = std::filesystem::path(root) / "tests" / "replays" / name;
        const WatchedReplay r = replayWatched(readRecordingFile(path.string()));
        // With both comfort settings on, each recording must still replay to the outcome it
        // recorded.
        EXPECT_EQ(r.outcome.result, ReplayOutcome::Result::AGREED) << name << ": " << r.outcome.message;
    }
}

}  // namespace
