// The picture in a window of any size: whole window pixels per art pixel, centred, black around.

#include <gtest/gtest.h>

#include "platform/window/art_viewport.h"

namespace {

using platform::ArtViewport;
using platform::FitArt;

TEST(ArtViewport, EachWindowSizeGetsTheLargestWholeScaleCentred) {
    struct Case { int width, height; ArtViewport expected; };
    const Case cases[] = {
        {800, 600, {2, 0, 0, 800, 600}},        // the game's own size: exactly as drawn
        {1200, 900, {3, 0, 0, 1200, 900}},
        {1280, 720, {2, 240, 60, 800, 600}},    // wide: bars left and right
        {1920, 1080, {3, 360, 90, 1200, 900}},
        {2560, 1440, {4, 480, 120, 1600, 1200}},
        {3840, 2160, {7, 520, 30, 2800, 2100}},
        {799, 600, {1, 199, 150, 400, 300}},    // one pixel short of 2 falls back to 1
        {801, 601, {2, 0, 0, 800, 600}},        // an odd pixel over stays on the top-left side
        {803, 1000, {2, 1, 200, 800, 600}},     // tall: bars above and below
        {400, 300, {1, 0, 0, 400, 300}},
        {320, 200, {1, 0, 0, 400, 300}},        // too small: scale 1, the top-left in sight
        {0, 0, {1, 0, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const ArtViewport v = FitArt(c.width, c.height);
        EXPECT_EQ(v.artScale, c.expected.artScale);
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
        EXPECT_EQ(v.width, c.expected.width);
        EXPECT_EQ(v.height, c.expected.height);
    }
}

TEST(ArtViewport, EveryArtPixelIsASquareOfWholeWindowPixelsInsideTheWindow) {
    for (int width = 400; width <= 2000; width += 37) {
        for (int height = 300; height <= 1500; height += 29) {
            const ArtViewport v = FitArt(width, height);
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            // The art's 400 x 300 pixels tile the picture exactly, s x s window pixels each.
            ASSERT_EQ(v.width, 400 * v.artScale);
            ASSERT_EQ(v.height, 300 * v.artScale);
            // Inside the window, as large as fits, and centred to within half a pixel.
            ASSERT_LE(v.x + v.width, width);
            ASSERT_LE(v.y + v.height, height);
            ASSERT_TRUE(400 * (v.artScale + 1) > width || 300 * (v.artScale + 1) > height);
            ASSERT_LE(std::abs((width - v.x - v.width) - v.x), 1);
            ASSERT_LE(std::abs((height - v.y - v.height) - v.y), 1);
        }
    }
}

}  // namespace
