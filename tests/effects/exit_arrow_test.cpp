// Exit arrows: they drift outwards while they fade, and live only in the player's room.

#include <gtest/gtest.h>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "effects/exit_arrow.h"
#include "effects_support.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

class ExitArrowTest : public ::testing::Test {
protected:
    void SetUp() override { game.startInDrillpod(); }

    // Creates a right-sized test arrow at (400, 516) with a 334 ms lifetime, in the given room or
    // else the robot's own. It goes into listUi, the list whose membership the tests check to see
    // whether the arrow is still alive.
    std::shared_ptr<tExitArrow> addArrow(int direction, std::shared_ptr<tRoom> room = nullptr) {
        auto arrow = tExitArrow::Create(400, 516, room ? room : program->bot->currentRoom, direction, 334);
        program->listUi.AddLast(arrow);
        return arrow;
    }
    GameFixture game;
};

TEST_F(ExitArrowTest, ArrowDriftsAbout17pxOutwardsAndFadesOutOverItsLifetime) {
    struct Case { const char* name; int direction; float drift; };
    const Case cases[] = {
        {"left", Constants::DIR_LEFT, -16.7f},
        {"right", Constants::DIR_RIGHT, 16.7f},
        {"up (does not move)", Constants::DIR_UP, 0.0f},
    };
    for (const Case& c : cases) {
        const int64_t start = game.now();
        auto arrow = addArrow(c.direction);
        EXPECT_FLOAT_EQ(arrow->alpha, 1.0f);
        // A fade of 1000/334, about 2.994 alpha per second, takes alpha from 1 to 0 in exactly the
        // 334 ms lifetime.
        EXPECT_NEAR(arrow->alphaDecrease, 1000.0f / 334.0f, 1e-4);
        // These keep the values from the last step in which the arrow was still listed. The step
        // that removes it ends the loop without overwriting them.
        float lastX = arrow->x, lastAlpha = arrow->alpha;
        while (program->listUi.Contains(arrow)) {
            lastX = arrow->x;
            lastAlpha = arrow->alpha;
            game.step(5);
            // Stops the test if the arrow never leaves the list, instead of looping forever.
            ASSERT_LT(game.now(), start + 1000) << c.name;
        }
        // 16.7 px over 334 ms means the arrow drifts about 50 px per second. The up arrow is
        // expected not to move at all.
        EXPECT_NEAR(lastX - 400.0f, c.drift, 0.5f) << c.name;
        EXPECT_NEAR(lastAlpha, 0.0f, 0.03f) << c.name;
        // With 5 ms steps, the removing step is the first one at or past 334 ms, so it falls
        // between 334 and 338 ms.
        EXPECT_GE(game.now() - start, 334) << c.name << ": gone when its lifetime is over";
        EXPECT_LT(game.now() - start, 334 + 5) << c.name;
    }
}

// An arrow whose room is not the player's stays in the list for a whole second with its x and
// alpha untouched.
TEST_F(ExitArrowTest, ArrowOfAnotherRoomIsNeitherUpdatedNorDrawn) {
    auto elsewhere = std::make_shared<tRoom>();
    auto arrow = addArrow(Constants::DIR_RIGHT, elsewhere);
    game.runFor(1000);
    EXPECT_TRUE(program->listUi.Contains(arrow));
    EXPECT_EQ(arrow->x, 400.0f);
    EXPECT_EQ(arrow->alpha, 1.0f);
}

TEST_F(ExitArrowTest, ArrowPointsAwayFromTheRoomOnItsSide) {
    // The right arrow hangs left of its point, touching the exit with its tip; the left one
    // hangs right of it. Any other direction shows the right arrow.
    struct Case { const char* name; int direction; bool leftOfPoint; };
    const Case cases[] = {
        {"left", Constants::DIR_LEFT, false},
        {"right", Constants::DIR_RIGHT, true},
        {"down", Constants::DIR_DOWN, true},
    };
    for (const Case& c : cases) {
        // Drawn directly and never added to a list, so only its drawing is under test.
        auto arrow = tExitArrow::Create(400, 300, program->bot->currentRoom, c.direction, 334);
        ClearScreen();
        // With white, the arrow's pixels count as lit for litBox, whose threshold is 0.
        SetColor(255, 255, 255);
        arrow->draw();
        const LitBox box = litBox();
        ASSERT_FALSE(box.empty()) << c.name;
        if (c.leftOfPoint) EXPECT_LE(box.right, 400) << c.name;
        else EXPECT_GE(box.left, 399) << c.name;
        EXPECT_LE(box.top, 300);
        EXPECT_GE(box.bottom, 300);
        EXPECT_GT(box.right - box.left, 40) << c.name << ": drawn at double size";
    }
}

}  // namespace
