// Every fighter in view keeps its whole health bar in view: on the front rows of each room the
// bar sits on the bottom edge instead of hanging below it, and at a side of the screen it stops
// at that side.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/globals.h"
#include "app/program.h"
#include "effects/health_bar.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "platform/headless/headless.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

// The pixels of the screen that the fighter's bar covers: the fighter drawn alone, with and
// without its bar (a fighter without health has none). The bar is opaque, red under green, so
// it changes every pixel it covers but those that happen to have its colour already.
int barPixelsShown(tActor& fighter) {
    ClearScreen();
    fighter.draw();
    const std::vector<uint32_t> withBar = headless::Framebuffer();
    const float health = fighter.health;
    fighter.health = 0;
    ClearScreen();
    fighter.draw();
    fighter.health = health;
    int changed = 0;
    for (std::size_t i = 0; i < withBar.size(); ++i) changed += withBar[i] != headless::Framebuffer()[i];
    return changed;
}

constexpr int kWholeBar = 100 * 8;

TEST(BarInViewTest, FightersOnTheFrontRowOfEachRoomShowTheirWholeBar) {
    struct Case {
        const char* room;
        std::shared_ptr<tRoom> (*load)();
        float x;  // where the robot walks down to the front, clear of the room's fixtures
    };
    const Case cases[] = {
        {"Drillpod", tRoom::loadDrillpod, 388},     {"Graveyard", tRoom::loadGraveyard, 120},
        {"Technology Tree", tRoom::loadTechtree, 250}, {"Wastes", tRoom::loadWastes, 300},
        {"Caves", tRoom::loadCaves, 300},           {"Monolith", tRoom::loadMonolith, 200},
    };
    for (const Case& c : cases) {
        GameFixture game;
        game.enterRoom(c.load(), c.x, 480);
        game.hold(Keys::DOWN);
        game.runFor(3000);
        game.release(Keys::DOWN);
        game.step();
        tBattleBot& bot = game.bot();
        ASSERT_GE(bot.y, 590) << c.room << ": the robot did not reach the front row";
        auto droid = game.spawnDroidAt(bot.x + 150, bot.y);
        EXPECT_EQ(barPixelsShown(bot), kWholeBar) << c.room << ": the robot's bar, feet at row " << bot.getY();
        EXPECT_EQ(barPixelsShown(*droid), kWholeBar) << c.room << ": the droid's bar, feet at row " << droid->getY();
    }
}

TEST(BarInViewTest, TheBarIsCentredUnderTheFeetAndKeptInsideTheScreenOnlyWhileTheFighterIsInView) {
    struct Case {
        const char* where;
        float feetX, feetY;
        float x, y;  // the bar's top-left
    };
    const Case cases[] = {
        {"mid-screen", 400, 450, 350, 470},
        {"a jump up", 400, 100, 350, 120},
        {"just clear of the bottom edge", 400, 572, 350, 592},
        {"front row", 400, 590, 350, 592},
        {"a step past the floor's last row", 400, 603, 350, 592},
        {"at the left side", 20, 500, 0, 520},
        {"at the right side", 790, 590, 700, 592},
        {"walking in from the right, out of view", 830, 500, 780, 520},
        {"walking in from the left, out of view", -30, 500, -80, 520},
        {"sunk into a hole", 400, 800, 350, 820},
        {"falling from the sky", 400, -300, 350, -280},
    };
    for (const Case& c : cases) {
        const tHealthBar::Place place = tHealthBar::placeUnder(c.feetX, c.feetY);
        EXPECT_EQ(place.x, c.x) << c.where;
        EXPECT_EQ(place.y, c.y) << c.where;
    }
}

}  // namespace
