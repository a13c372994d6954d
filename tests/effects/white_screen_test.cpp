// The white flash after the boss's destruction, which completes the game when it has faded.

#include <gtest/gtest.h>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "effects/shake.h"
#include "effects/white_screen.h"
#include "effects_support.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"

namespace {

class WhiteScreenTest : public ::testing::Test {
protected:
    void SetUp() override { game.startInDrillpod(); }
    GameFixture game;
};

TEST_F(WhiteScreenTest, GameIsCompletedOnceWhenTheFlashHasFaded) {
    auto flash = tWhiteScreen::Create();
    program->listUi.AddLast(flash);
    EXPECT_EQ(flash->currentRoom, program->bot->currentRoom);
    game.runFor(2490, 10);
    EXPECT_EQ(program->state, gamestates::NORMAL);
    EXPECT_EQ(gameCompleted, 0);
    EXPECT_TRUE(program->listUi.Contains(flash));
    game.runFor(20, 10);
    EXPECT_EQ(program->state, gamestates::COMPLETED);
    EXPECT_EQ(gameCompleted, 1);
    EXPECT_FALSE(program->listUi.Contains(flash));

    // Had the flash stayed, it would complete the game again on the next step.
    program->state = gamestates::NORMAL;
    game.runFor(500);
    EXPECT_EQ(program->state, gamestates::NORMAL);
}

TEST_F(WhiteScreenTest, FlashStaysWhiteForASecondAndAQuarterThenFades) {
    auto flash = tWhiteScreen::Create();
    program->listUi.AddLast(flash);
    tShake::offsetX = 7;  // the flash covers the screen whatever the shake does
    tShake::offsetY = -5;
    struct Case { int64_t at; int grey; };
    for (const Case& c : {Case{0, 255}, Case{1000, 255}, Case{1250, 255}, Case{1875, 128}, Case{2250, 51}}) {
        game.runFor(c.at - game.now(), 10);
        ClearScreen();
        flash->draw();
        for (auto [x, y] : {std::pair{0, 0}, std::pair{799, 0}, std::pair{0, 599}, std::pair{799, 599}, std::pair{400, 300}}) {
            const uint32_t pixel = headless::Pixel(x, y);
            EXPECT_NEAR(static_cast<int>(pixel & 0xFF), c.grey, 3) << "at " << c.at << " ms, (" << x << ", " << y << ")";
            EXPECT_EQ(pixel & 0xFF, (pixel >> 16) & 0xFF) << "white, not tinted";
        }
    }
}

}  // namespace
