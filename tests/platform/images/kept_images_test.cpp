// Headless runs keep the frames cut from a picture: loading it again, also on a later headless
// backend, hands out the same frames. What must hold: each load still behaves as a fresh
// image of its own, different cuts of one picture stay apart, and failures are never kept.

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/images/png_fixture.h"
#include "platform/platform.h"

namespace {

using png_fixture::Grid;

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu;

// Three 2 x 2 cells side by side: red, green, blue.
std::string ThreeCells(const std::string& name) {
    Grid grid(6, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 6; ++x) grid.at(x, y) = x < 2 ? kRed : x < 4 ? kGreen : kBlue;
    return png_fixture::RegisterPng(name, grid);
}

void DrawAtCorner(const ImagePtr& image, int frame) {
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
    SetBlend(Blend::ALPHA);
    SetDrawScale(1.0f, 1.0f);
    ClearScreen();
    DrawImageFrame(image, 0, 0, frame);
}

TEST(KeptImages, ALoadAgainSharesTheFramesButIsAnImageOfItsOwn) {
    headless::Use();
    const std::string name = ThreeCells("test/kept/shared.png");
    ImagePtr first = LoadImageStrip(name, 2, 2, 0, 3, 0);
    SetImagePivot(first, 1, 1);
    headless::Use();  // the next game of a long run starts on a backend of its own
    ImagePtr again = LoadImageStrip(name, 2, 2, 0, 3, 0);

    ASSERT_NE(first, again);
    ASSERT_EQ(again->frameCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first->frames[i], again->frames[i]) << "frame " << i;
    EXPECT_EQ(again->handle_x, 0.0f) << "the other load's pivot is not this one's";
    EXPECT_EQ(again->handle_y, 0.0f);

    DrawAtCorner(again, 2);
    EXPECT_EQ(headless::Pixel(0, 0), kBlue);
    EXPECT_EQ(headless::Pixel(1, 1), kBlue);
}

TEST(KeptImages, EachCutOfAPictureIsKeptApart) {
    headless::Use();
    const std::string name = ThreeCells("test/kept/cuts.png");
    struct Cut {
        const char* what;
        ImagePtr image;
        int width, frames;
        uint32_t firstColour;
    };
    // Loaded in an order where a cut that ignored its cell size or first cell would hand out
    // one loaded before.
    const Cut cuts[] = {
        {"whole picture", LoadImageFile(name, 0), 6, 1, kRed},
        {"all three cells", LoadImageStrip(name, 2, 2, 0, 3, 0), 2, 3, kRed},
        {"from the second cell", LoadImageStrip(name, 2, 2, 1, 2, 0), 2, 2, kGreen},
        {"the third cell alone", LoadImageStrip(name, 2, 2, 2, 1, 0), 2, 1, kBlue},
        {"cells of 3 x 2", LoadImageStrip(name, 3, 2, 0, 2, 0), 3, 2, kRed},
        {"whole picture again", LoadImageFile(name, 0), 6, 1, kRed},
    };
    for (const Cut& cut : cuts) {
        EXPECT_EQ(cut.image->width, cut.width) << cut.what;
        EXPECT_EQ(cut.image->frameCount(), cut.frames) << cut.what;
        DrawAtCorner(cut.image, 0);
        EXPECT_EQ(headless::Pixel(0, 0), cut.firstColour) << cut.what;
    }
    EXPECT_EQ(cuts[0].image->frames[0], cuts[5].image->frames[0]);
}

TEST(KeptImages, AFailedLoadIsNeverKept) {
    headless::Use();
    const std::string broken = png_fixture::RegisterBytes("test/kept/broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_THROW(LoadImageFile(broken, 0), AssetError);
    EXPECT_THROW(LoadImageFile(broken, 0), AssetError) << "the second load fails just the same";

    const std::string good = ThreeCells("test/kept/too-few-cells.png");
    EXPECT_THROW(LoadImageStrip(good, 2, 2, 0, 4, 0), AssetError) << "asks for a fourth cell";
    EXPECT_THROW(LoadImageStrip(good, 2, 2, 0, 4, 0), AssetError);
    EXPECT_THROW(LoadImageStrip(good, 0, 0, 0, 1, 0), AssetError) << "no cell size is no whole picture";
}

}  // namespace
