// The health bar under a fighter: a 100 x 8 red bar with a green fill from its left edge.

#include <gtest/gtest.h>

#include "effects/health_bar.h"
#include "effects_support.h"
#include "support/game_fixture.h"

namespace {

// By hue, so that the bar's darker edge and lit top row count with the layer they belong to.
int red(uint32_t p) { return (p >> 16) & 0xFF; }
int green(uint32_t p) { return (p >> 8) & 0xFF; }
bool isGreen(uint32_t p) { return green(p) >= 60 && green(p) > red(p) + 30; }
bool isRed(uint32_t p) { return red(p) >= 100 && red(p) > green(p) + 60; }

TEST(HealthBarTest, FillShrinksTowardsTheLeftEdge) {
    GameFixture game;
    struct Case { float value, maxValue; int fill; };
    for (const Case& c : {Case{100, 100, 100}, Case{50, 100, 50}, Case{102, 204, 50}, Case{25, 100, 25}, Case{0, 100, 0}}) {
        ClearScreen();
        SetColor(255, 255, 255);
        SetAlpha(1);
        tHealthBar::draw(200, 300, c.value, c.maxValue);
        const LitBox box = litBox();
        EXPECT_EQ(box.left, 200);
        EXPECT_EQ(box.right, 299);
        EXPECT_EQ(box.top, 300);
        EXPECT_EQ(box.bottom, 307);
        for (int y = 300; y < 308; ++y) {
            int green = 0, red = 0;
            for (int x = 200; x < 300; ++x) {
                const uint32_t p = headless::Pixel(x, y);
                if (isGreen(p)) {
                    ++green;
                    EXPECT_LT(x, 200 + c.fill) << c.value << "/" << c.maxValue;
                } else if (isRed(p)) {
                    ++red;
                }
            }
            EXPECT_EQ(green, c.fill) << c.value << "/" << c.maxValue << " row " << y;
            EXPECT_EQ(red, 100 - c.fill) << c.value << "/" << c.maxValue << " row " << y;
        }
    }
}

}  // namespace
