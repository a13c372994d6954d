/*
 * Draws through the platform drawing calls onto the headless 800 × 600 framebuffer and checks the
 * result pixel by pixel. The tests cover where scale, handle and mirroring put a picture,
 * clearing, clipping, strip cells, blend modes, text with and without outlines, switching drawing
 * off and writing the framebuffer as a PNG. Each test picture is built as a grid, registered as a
 * PNG under a test name and loaded through LoadImageFile. SetUp gives every test a new backend,
 * default draw settings and a cleared screen.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/images/font8x16.h"
#include "platform/images/png_decode.h"
#include "platform/images/png_fixture.h"
#include "platform/platform.h"

namespace {

using png_fixture::Grid;

// Framebuffer pixels are read back as 0xAARRGGBB, and ClearScreen leaves every pixel this opaque
// black.
constexpr uint32_t kBlack = 0xFF000000u;

// For example, Rgb(1, 200, 3) is 0xFF01C803. The alpha defaults to fully opaque.
uint32_t Rgb(int r, int g, int b, int a = 255) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}

// A 4 x 3 picture whose every pixel has its own colour, so a drawn pixel tells which source
// pixel it came from.
uint32_t Marker(int x, int y) { return Rgb(20 + 60 * x, 30 + 90 * y, 99); }

class Drawing : public ::testing::Test {
protected:
    // Tint, alpha, blend and scale are each set here, so no test depends on the settings another
    // test left behind.
    void SetUp() override {
        headless::Use();
        SetColor(255, 255, 255);
        SetAlpha(1.0f);
        SetBlend(Blend::ALPHA);
        SetDrawScale(1.0f, 1.0f);
        ClearScreen();
    }

    static ImagePtr Markers() {
        Grid grid(4, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) grid.at(x, y) = Marker(x, y);
        // Each call registers the same name again and loads a new image, so a pivot set on one
        // Markers() image does not carry over to the next.
        return LoadImageFile(png_fixture::RegisterPng("test/markers.png", grid), 0);
    }

    static ImagePtr Solid(uint32_t colour, int w = 2, int h = 2) {
        Grid grid(w, h, colour);
        // The file name carries the colour, so each colour gets its own file. At 2 × 2 pixels and
        // scale 400 × 300, such a picture covers the whole 800 × 600 screen.
        return LoadImageFile(png_fixture::RegisterPng("test/solid" + std::to_string(colour) + ".png", grid), 0);
    }

    // Every pixel of the w x h block at (x, y) has the colour.
    static void ExpectBlock(int x, int y, int w, int h, uint32_t colour) {
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                ASSERT_EQ(headless::Pixel(px, py), colour) << "at " << px << "," << py;
    }
};

TEST_F(Drawing, ScaleTwoShowsEachSourcePixelAsASharpBlock) {
    ImagePtr image = Markers();
    SetDrawScale(2, 2);
    // At scale 2 the 4 × 3 picture becomes an 8 × 6 quad covering x 100 to 107 and y 50 to 55,
    // with each source pixel as a 2 × 2 block.
    DrawImageFrame(image, 100, 50, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) ExpectBlock(100 + 2 * x, 50 + 2 * y, 2, 2, Marker(x, y));
    // Nothing outside the 8 x 6 quad.
    ExpectBlock(98, 48, 12, 2, kBlack);
    // The rows just below the quad (56 and 57), then the single columns just left of it (99) and
    // just right of it (108).
    ExpectBlock(98, 56, 12, 2, kBlack);
    ExpectBlock(99, 50, 1, 6, kBlack);
    ExpectBlock(108, 50, 1, 6, kBlack);
}

TEST_F(Drawing, TheHandleLandsOnTheDrawPositionWhateverTheScale) {
    // Each row: scale, handle, draw position, and one screen pixel with the source pixel it shows.
    struct Row {
        const char* name;
        float sx, sy, hx, hy, x, y;
        int px, py;  // screen pixel
        // Any u below 0 means the pixel must stay cleared black.
        int u, v;    // source pixel expected there; -1: nothing drawn there
    };
    // Take the mirrored rows with scale −2 and handle (1, 1) drawn at (200, 100). The quad spans x
    // 194 to 201 and y 98 to 103; column 0 starts at 200 and each step left moves one column
    // further, so 194 shows column 3. With fractional positions the quad is x 10.5 to 14.5 and y
    // 10.6 to 13.6. A pixel is drawn when its centre is inside, so centre 10.5 counts and centre
    // 14.5 does not.
    const Row rows[] = {
        {"plain, handle at the corner", 1, 1, 0, 0, 300, 300, 300, 300, 0, 0},
        {"plain, far corner", 1, 1, 0, 0, 300, 300, 303, 302, 3, 2},
        {"handle inside: right-below of the handle", 2, 2, 1, 1, 200, 100, 200, 100, 1, 1},
        {"handle inside: left-above of the handle", 2, 2, 1, 1, 200, 100, 199, 99, 0, 0},
        {"mirrored: right of the handle is column 0", -2, 2, 1, 1, 200, 100, 200, 100, 0, 1},
        {"mirrored: left of the handle is column 1", -2, 2, 1, 1, 200, 100, 199, 100, 1, 1},
        {"mirrored: leftmost pixel is the last column", -2, 2, 1, 1, 200, 100, 194, 98, 3, 0},
        {"mirrored: rightmost pixel is the first column", -2, 2, 1, 1, 200, 100, 201, 103, 0, 2},
        {"handle outside the frame", 1, 1, -10, 20, 300, 300, 310, 280, 0, 0},
        {"handle outside, far corner", 1, 1, -10, 20, 300, 300, 313, 282, 3, 2},
        {"flipped vertically", 1, -1, 0, 0, 300, 300, 300, 297, 0, 2},
        {"fractional position: pixel centres decide", 1, 1, 0, 0, 10.5f, 10.6f, 10, 11, 0, 0},
        {"fractional position: the next column", 1, 1, 0, 0, 10.5f, 10.6f, 11, 11, 1, 0},
        {"fractional position: centre above the quad", 1, 1, 0, 0, 10.5f, 10.6f, 10, 10, -1, -1},
        {"fractional position: centre right of the quad", 1, 1, 0, 0, 10.5f, 10.6f, 14, 11, -1, -1},
    };
    ImagePtr image = Markers();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The screen is cleared for each row, so a pixel drawn by an earlier row cannot stand in
        // for this one.
        ClearScreen();
        // The pivot is stored on the image, so every row sets its own handle.
        SetImagePivot(image, row.hx, row.hy);
        SetDrawScale(row.sx, row.sy);
        DrawImageFrame(image, row.x, row.y, 0);
        EXPECT_EQ(headless::Pixel(row.px, row.py), row.u < 0 ? kBlack : Marker(row.u, row.v));
    }
}

TEST_F(Drawing, MirroringKeepsTheQuadAroundTheHandle) {
    ImagePtr image = Markers();
    SetImagePivot(image, 1, 1);
    SetDrawScale(-2, 2);
    DrawImageFrame(image, 200, 100, 0);
    // x from 200 - (4 - 1) * 2 = 194 to 200 + 1 * 2 = 202, y from 98 to 104.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) ExpectBlock(200 - 2 * x, 98 + 2 * y, 2, 2, Marker(x, y));
    // The two columns on each side of the mirrored quad stay black: 192 and 193 on the left, 202
    // and 203 on the right.
    ExpectBlock(192, 98, 2, 6, kBlack);
    ExpectBlock(202, 98, 2, 6, kBlack);
}

TEST_F(Drawing, CenterImagePivotPutsTheHandleInTheMiddle) {
    ImagePtr image = Markers();
    // The handle lands at half the width and half the height: 4 / 2 = 2 and 3 / 2 = 1.5.
    CenterImagePivot(image);
    EXPECT_FLOAT_EQ(image->handle_x, 2.0f);
    EXPECT_FLOAT_EQ(image->handle_y, 1.5f);
    SetDrawScale(2, 2);
    DrawImageFrame(image, 400, 300, 0);
    // At scale 2 the handle lies 4 pixels right of and 3 below the top-left corner. Drawn at (400,
    // 300), the quad therefore runs from (396, 297) to (403, 302).
    EXPECT_EQ(headless::Pixel(396, 297), Marker(0, 0));
    EXPECT_EQ(headless::Pixel(395, 297), kBlack);
    EXPECT_EQ(headless::Pixel(403, 302), Marker(3, 2));
    EXPECT_EQ(headless::Pixel(404, 302), kBlack);
}

TEST_F(Drawing, DrawingOffScreenOrWithABadFrameChangesNothing) {
    ImagePtr image = Markers();
    SetDrawScale(3, 3);
    // None of these calls may draw anything: pictures wholly off screen, frame indices 1 and −1 on
    // a picture that has only frame 0, a null image and, below, a zero horizontal scale.
    DrawImageFrame(image, -500, -500, 0);
    DrawImageFrame(image, 5000, 100, 0);
    DrawImageFrame(image, 100, 100, 1);
    DrawImageFrame(image, 100, 100, -1);
    DrawImageFrame(nullptr, 100, 100, 0);
    SetDrawScale(0, 2);
    DrawImageFrame(image, 100, 100, 0);
    for (uint32_t pixel : headless::Framebuffer()) ASSERT_EQ(pixel, kBlack);
}

TEST_F(Drawing, ClearScreenMakesEveryPixelOpaqueBlack) {
    SetBlend(Blend::SOLID);
    SetDrawScale(400, 300);
    // The 2 × 2 picture at scale 400 × 300 reaches the bottom-right pixel (799, 599).
    DrawImageFrame(Solid(Rgb(9, 8, 7)), 0, 0, 0);
    EXPECT_EQ(headless::Pixel(799, 599), Rgb(9, 8, 7));
    ClearScreen();
    ASSERT_EQ(headless::Framebuffer().size(), 800u * 600u);
    for (uint32_t pixel : headless::Framebuffer()) ASSERT_EQ(pixel, kBlack);
}

// The first picture after a clear may cover part of the screen: everything around it, and
// everything a blended picture shows through, is still the cleared black.
TEST_F(Drawing, ClearingLeavesOnlyBlackAroundWhatIsDrawnNext) {
    const uint32_t old = Rgb(9, 8, 7), fresh = Rgb(1, 200, 3);
    struct Case {
        const char* what;
        int blend;
        float alpha;
    };
    const Case cases[] = {{"copied", Blend::ALPHA, 1.0f},
                          {"solid", Blend::SOLID, 1.0f},
                          {"half transparent", Blend::ALPHA, 0.5f},
                          {"lit", Blend::LIGHT, 1.0f}};
    for (const Case& c : cases) {
        SetBlend(Blend::SOLID);
        SetAlpha(1);
        SetDrawScale(400, 300);
        // The old colour is drawn and presented first, so leftovers from the previous frame would
        // show if the clear failed to reach them.
        DrawImageFrame(Solid(old), 0, 0, 0);
        PresentFrame(PresentSync::AT_ONCE);
        ClearScreen();
        SetBlend(c.blend);
        SetAlpha(c.alpha);
        SetDrawScale(50, 40);
        // At scale 50 × 40 the 2 × 2 picture is 100 × 80 pixels.
        DrawImageFrame(Solid(fresh), 300, 200, 0);  // covers 300..399 x 200..279
        SetDrawScale(1, 1);
        PresentFrame(PresentSync::AT_ONCE);
        const uint32_t inside = headless::Pixel(350, 240);
        // At alpha 0.5 over black, green gives 200 × 0.5 = 100 and blue gives 3 × 0.5 = 1.5, which
        // becomes 2. The LIGHT case adds fresh to black and so gives fresh unchanged.
        EXPECT_EQ(inside, c.alpha == 1.0f ? fresh : Rgb(1, 100, 2)) << c.what;
        // These points are the screen corners plus the pixels one step outside each side of the
        // drawn area.
        for (auto [x, y] : {std::pair{0, 0}, {299, 240}, {400, 240}, {350, 199}, {350, 280}, {799, 599}})
            EXPECT_EQ(headless::Pixel(x, y), kBlack) << c.what << " at " << x << "," << y;
    }
    SetBlend(Blend::SOLID);
    DrawImageFrame(Solid(old), 0, 0, 0);
    ClearScreen();
    // A clear followed by a present with nothing drawn in between must still leave the whole
    // framebuffer black.
    PresentFrame(PresentSync::AT_ONCE);  // nothing drawn after the clear
    for (uint32_t pixel : headless::Framebuffer()) ASSERT_EQ(pixel, kBlack);
}

// A clip holds for pictures and text alike until it is cleared; the clear of the screen is
// never clipped, and nothing outside the clip is left uncleared by the picture drawn after it.
TEST_F(Drawing, AClipHoldsForPicturesAndTextUntilCleared) {
    const uint32_t old = Rgb(9, 8, 7), fresh = Rgb(1, 200, 3);
    SetBlend(Blend::SOLID);
    SetDrawScale(400, 300);
    DrawImageFrame(Solid(old), 0, 0, 0);
    PresentFrame(PresentSync::AT_ONCE);
    // The clip is given as x, y, width and height. It covers columns 100 to 299 and rows 50 to 69.
    SetDrawClip(100, 50, 200, 20);
    ClearScreen();
    EXPECT_EQ(headless::Pixel(10, 10), kBlack);
    DrawImageFrame(Solid(fresh), 0, 0, 0);  // the whole screen, through the clip
    SetDrawScale(1, 1);
    SetBlend(Blend::ALPHA);
    // Forty letters 8 pixels wide span x 0 to 319 and rows 60 to 75. The clip cuts them off at
    // column 300 and at row 70.
    DrawString("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 0, 60);  // runs out of the clip at 70
    PresentFrame(PresentSync::AT_ONCE);
    // Rows 50 to 59 lie above the text, so the clip shows nothing there but the fresh picture.
    ExpectBlock(100, 50, 200, 10, fresh);
    // (310, 65) lies inside a letter but to the right of the clip, so it must stay black.
    for (auto [x, y] : {std::pair{99, 55}, {300, 55}, {150, 49}, {150, 70}, {0, 0}, {799, 599}, {310, 65}})
        EXPECT_EQ(headless::Pixel(x, y), kBlack) << "outside the clip at " << x << "," << y;
    // Any pixel in the clip's text rows that is not fresh was drawn by a letter, which shows the
    // text is drawn inside the clip.
    int lettersInside = 0;
    for (int y = 60; y < 70; ++y)
        for (int x = 100; x < 300; ++x) lettersInside += headless::Pixel(x, y) != fresh ? 1 : 0;
    EXPECT_GT(lettersInside, 0);
    for (int y = 70; y < 76; ++y)
        for (int x = 0; x < 800; ++x) ASSERT_EQ(headless::Pixel(x, y), kBlack) << "below the clip at " << x << "," << y;

    ClearDrawClip();
    SetBlend(Blend::SOLID);
    SetDrawScale(400, 300);
    DrawImageFrame(Solid(fresh), 0, 0, 0);
    ExpectBlock(0, 0, 800, 600, fresh);
    // With a negative width the clip holds no pixel, so the full-screen picture changes nothing.
    SetDrawClip(10, 10, -5, 40);  // no width: nothing is drawn
    DrawImageFrame(Solid(old), 0, 0, 0);
    ClearDrawClip();
    ExpectBlock(0, 0, 800, 600, fresh);
}

TEST_F(Drawing, StripCellsRunLeftToRightThenDownAndSkipTheRaggedEdge) {
    // Three 2 x 2 cells per row, two rows, and one spare pixel column on the right.
    Grid grid(7, 4, Rgb(255, 255, 255));
    for (int cell = 0; cell < 6; ++cell) {
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) grid.at((cell % 3) * 2 + x, (cell / 3) * 2 + y) = Rgb(10 * cell, 0, 0);
    }
    // This call yields four 2 × 2 frames, and frame f is cell f + 1. Counting left to right and
    // then down, frame 2 is cell 3, the first cell of the second row.
    ImagePtr strip = LoadImageStrip(png_fixture::RegisterPng("test/cells.png", grid), 2, 2, 1, 4, 0);
    ASSERT_EQ(strip->frameCount(), 4);
    EXPECT_EQ(strip->width, 2);
    EXPECT_EQ(strip->height, 2);
    EXPECT_FLOAT_EQ(strip->handle_x, 0.0f);
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        ClearScreen();
        DrawImageFrame(strip, 10, 10, frame);
        ExpectBlock(10, 10, 2, 2, Rgb(10 * (frame + 1), 0, 0));
        // The pixel just right of the cell stays black, so no frame takes in part of its
        // neighbour.
        EXPECT_EQ(headless::Pixel(12, 10), kBlack);
    }
}

TEST_F(Drawing, BlendModesMixSourceAndDestinationAsDescribed) {
    struct Row {
        const char* name;
        int mode;
        float alpha;
        int tintR, tintG, tintB;
        uint32_t source;
        uint32_t destination;
        int r, g, b;  // expected, each within 1
    };
    // Worked examples: "both alphas multiply" uses 128 / 255 × 0.5 ≈ 0.25, giving red 64 and blue
    // 255 × 0.75 ≈ 191. "light: adds" gives 200 × 0.5 + 100 = 200, 150 and 125. "light: tint"
    // turns white into 0, 128, 255 and adds 10 with saturation. "shade" gives 128 / 255 × 200 ≈
    // 100.
    const Row rows[] = {
        {"alpha: half", Blend::ALPHA, 0.5f, 255, 255, 255, Rgb(200, 100, 0), Rgb(0, 0, 100), 100, 50, 50},
        {"alpha: picture's own alpha", Blend::ALPHA, 1.0f, 255, 255, 255, Rgb(255, 255, 255, 64), Rgb(0, 0, 0), 64, 64, 64},
        {"alpha: both alphas multiply", Blend::ALPHA, 0.5f, 255, 255, 255, Rgb(255, 0, 0, 128), Rgb(0, 0, 255), 64, 0, 191},
        {"alpha: tint", Blend::ALPHA, 1.0f, 255, 0, 128, Rgb(200, 200, 200), Rgb(0, 50, 0), 200, 0, 100},
        {"alpha: zero hides", Blend::ALPHA, 0.0f, 255, 255, 255, Rgb(255, 255, 255), Rgb(1, 2, 3), 1, 2, 3},
        {"light: adds", Blend::LIGHT, 0.5f, 255, 255, 255, Rgb(200, 100, 50), Rgb(100, 100, 100), 200, 150, 125},
        {"light: saturates", Blend::LIGHT, 1.0f, 255, 255, 255, Rgb(200, 200, 200), Rgb(100, 100, 100), 255, 255, 255},
        {"light: tint", Blend::LIGHT, 1.0f, 0, 128, 255, Rgb(255, 255, 255), Rgb(10, 10, 10), 10, 138, 255},
        {"light: transparent adds nothing", Blend::LIGHT, 1.0f, 255, 255, 255, Rgb(255, 255, 255, 0), Rgb(10, 20, 30), 10, 20, 30},
        {"shade: multiplies", Blend::SHADE, 1.0f, 255, 255, 255, Rgb(128, 255, 0), Rgb(200, 100, 50), 100, 100, 0},
        {"solid: ignores both alphas", Blend::SOLID, 0.3f, 255, 255, 255, Rgb(10, 20, 30, 0), Rgb(200, 200, 200), 10, 20, 30},
        {"mask: faint pixel discarded", Blend::MASK, 1.0f, 255, 255, 255, Rgb(250, 0, 0, 100), Rgb(0, 0, 40), 0, 0, 40},
        {"mask: solid enough pixel drawn whole", Blend::MASK, 0.2f, 255, 255, 255, Rgb(250, 0, 0, 200), Rgb(0, 0, 40), 250, 0, 0},
        {"unknown mode blends as alpha", 9, 0.5f, 255, 255, 255, Rgb(200, 100, 0), Rgb(0, 0, 100), 100, 50, 50},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClearScreen();
        SetColor(255, 255, 255);
        SetBlend(Blend::SOLID);
        // The destination is laid down with SOLID at scale 1, so pixel (21, 21) of the 2 × 2 block
        // holds exactly the destination colour.
        DrawImageFrame(Solid(row.destination), 20, 20, 0);
        SetBlend(row.mode);
        SetAlpha(row.alpha);
        SetColor(row.tintR, row.tintG, row.tintB);
        DrawImageFrame(Solid(row.source), 20, 20, 0);
        const uint32_t pixel = headless::Pixel(21, 21);
        // Whatever the mode or the picture's alpha, the framebuffer pixel stays fully opaque.
        EXPECT_EQ(pixel >> 24, 0xFFu);
        EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), row.r, 1);
        EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), row.g, 1);
        EXPECT_NEAR(static_cast<int>(pixel & 0xFF), row.b, 1);
        // The settings are put back so that the next row's destination is drawn plainly.
        SetAlpha(1.0f);
        SetColor(255, 255, 255);
        SetBlend(Blend::ALPHA);
    }
}

// Whether the default font's glyph for c has ink at (col, row).
bool Ink(char c, int col, int row) {
    // Each glyph row is one byte, and bit 7 (0x80) is the leftmost of its 8 columns. Characters
    // are indexed from kFirstChar.
    return (font8x16::kGlyphs[c - font8x16::kFirstChar][row] & (0x80 >> col)) != 0;
}

TEST_F(Drawing, DrawStringPlacesGlyphsFromTheTopLeftAndAdvancesEightPerScale) {
    struct Row {
        const char* name;
        std::string text;
        float sx, sy;
        int x, y;
        std::string glyphs;  // what should appear, one cell after the other
    };
    const Row rows[] = {
        {"one letter", "A", 1, 1, 10, 20, "A"},
        {"two letters", "Hi", 1, 1, 10, 20, "Hi"},
        {"double size", "Ok", 2, 2, 40, 80, "Ok"},
        {"characters outside 32..127 take no space", "\tA\x80" "B", 1, 1, 10, 20, "AB"},
    };
    // Each glyph is 16 rows tall, so a cell is 8 × scale wide and 16 × scale tall.
    EXPECT_EQ(FontHeight(), 16);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClearScreen();
        SetColor(255, 255, 0);
        SetDrawScale(row.sx, row.sy);
        DrawString(row.text, static_cast<float>(row.x), static_cast<float>(row.y));
        // For example, at scale 2 each cell is 16 × 32 pixels.
        const int cellW = static_cast<int>(8 * row.sx), cellH = static_cast<int>(16 * row.sy);
        int inkSeen = 0;
        for (int i = 0; i < static_cast<int>(row.glyphs.size()); ++i) {
            for (int py = 0; py < cellH; ++py) {
                for (int px = 0; px < cellW; ++px) {
                    // Dividing the screen offset by the scale finds the font pixel that covers it.
                    bool ink = Ink(row.glyphs[i], static_cast<int>(px / row.sx), static_cast<int>(py / row.sy));
                    uint32_t pixel = headless::Pixel(row.x + i * cellW + px, row.y + py);
                    ASSERT_EQ(pixel, ink ? Rgb(255, 255, 0) : kBlack)
                        << "glyph " << i << " at " << px << "," << py;
                    inkSeen += ink ? 1 : 0;
                }
            }
        }
        EXPECT_GT(inkSeen, 0);
        // Nothing beyond the last glyph or above the text.
        const int end = row.x + static_cast<int>(row.glyphs.size()) * cellW;
        // The column just after the last expected glyph is empty, so skipped characters add no
        // cell. The row just above the text is empty too, so text is placed from its top edge.
        for (int py = row.y; py < row.y + cellH; ++py) ASSERT_EQ(headless::Pixel(end, py), kBlack);
        for (int px = row.x; px < end; ++px) ASSERT_EQ(headless::Pixel(px, row.y - 1), kBlack);
    }
}

// Over a light wall, every font pixel that touches the ink on any of its eight sides turns
// dark, the ink keeps its colour (also where one letter's ring meets the next letter), and the
// wall shows everywhere else. At half alpha the ink lets half the wall through and the ring at
// least half (where two letters' rings meet, a little less).
TEST_F(Drawing, OutlinedStringsRingEveryLetterInDarkWhateverTheTint) {
    struct Row {
        const char* name;
        std::string text;
        float scale, alpha;
    };
    const Row rows[] = {
        {"one letter at scale 1", "A", 1, 1},
        {"letters side by side at scale 2", "Wm#", 2, 1},
        {"fading out", "Ok", 2, 0.5f},
        {"fading out at scale 1", "Hi!", 1, 0.5f},
    };
    // The tinted ink is yellow over a light wall. Ring pixels are checked against this dark
    // colour.
    const int wall[3] = {230, 220, 200}, tint[3] = {255, 255, 0}, ring[3] = {12, 10, 20};
    const int x0 = 40, y0 = 60;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetBlend(Blend::SOLID);
        SetDrawScale(400, 300);
        DrawImageFrame(Solid(Rgb(wall[0], wall[1], wall[2])), 0, 0, 0);
        SetBlend(Blend::ALPHA);
        SetDrawScale(row.scale, row.scale);
        SetAlpha(row.alpha);
        SetColor(tint[0], tint[1], tint[2]);
        // The outline is drawn first and the text over it, so ink pixels show the tint rather than
        // the ring.
        DrawStringOutline(row.text, x0, y0);
        DrawString(row.text, x0, y0);
        SetAlpha(1);
        SetColor(255, 255, 255);

        // The text's font pixels, with one spare pixel on every side.
        const int cols = 8 * static_cast<int>(row.text.size()) + 2, rowsTall = 18;
        // False outside the text's 8 × letters by 16 font pixels, so the margin around the text
        // counts as no ink.
        auto inkAt = [&](int col, int line) {
            if (col < 0 || line < 0 || line >= 16 || col >= 8 * static_cast<int>(row.text.size())) return false;
            return Ink(row.text[col / 8], col % 8, line);
        };
        // For example, at alpha 0.5 red ink 255 over a wall of 230 gives 242.5, and the added 0.5
        // rounds it to 243.
        auto mix = [&](const int* top) {
            return Rgb(static_cast<int>(top[0] * row.alpha + wall[0] * (1 - row.alpha) + 0.5f),
                       static_cast<int>(top[1] * row.alpha + wall[1] * (1 - row.alpha) + 0.5f),
                       static_cast<int>(top[2] * row.alpha + wall[2] * (1 - row.alpha) + 0.5f));
        };
        int inks = 0, rings = 0;
        // Starting at −2 covers the ring one font pixel outside the text and a further pixel that
        // must show the plain wall.
        for (int line = -2; line < rowsTall; ++line)
            for (int col = -2; col < cols; ++col) {
                // near also counts the pixel itself, which is why ink pixels are excluded when
                // rings are counted.
                bool ink = inkAt(col, line), near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) near = near || inkAt(col + dx, line + dy);
                const uint32_t want = ink ? mix(tint) : near ? mix(ring) : Rgb(wall[0], wall[1], wall[2]);
                inks += ink, rings += near && !ink;
                // Each font pixel maps to a block of scale × scale screen pixels.
                const int sx = x0 + static_cast<int>(col * row.scale), sy = y0 + static_cast<int>(line * row.scale);
                for (int py = 0; py < static_cast<int>(row.scale); ++py)
                    for (int px = 0; px < static_cast<int>(row.scale); ++px) {
                        const uint32_t got = headless::Pixel(sx + px, sy + py);
                        // Shift 0 is blue, 8 is green and 16 is red, so ring[2 − shift / 8] picks
                        // the ring channel matching the shift.
                        for (int shift : {0, 8, 16}) {
                            const int g = static_cast<int>((got >> shift) & 0xFF);
                            const int w = static_cast<int>((want >> shift) & 0xFF);
                            if (!ink && near) {
                                // A ring pixel may be darker than a single blend, down to the ring
                                // colour itself, because where two letters' rings overlap at half
                                // alpha they darken more.
                                ASSERT_LE(g, w + 1) << "font pixel " << col << "," << line;
                                ASSERT_GE(g, ring[2 - shift / 8] - 1) << "font pixel " << col << "," << line;
                            } else {
                                ASSERT_NEAR(g, w, 1) << "font pixel " << col << "," << line;
                            }
                        }
                    }
            }
        EXPECT_GT(inks, 0);
        // Each letter must show a real ring around it, not just a few stray dark pixels.
        EXPECT_GT(rings, inks / 2);
    }
}

TEST_F(Drawing, RenderingCanBeSwitchedOffForLongRuns) {
    // While drawing is off, neither pictures nor text change the framebuffer. Once it is back on,
    // drawing reaches the framebuffer again.
    headless::SetDrawingEnabled(false);
    SetDrawScale(4, 4);
    DrawImageFrame(Markers(), 10, 10, 0);
    DrawString("X", 100, 100);
    for (uint32_t pixel : headless::Framebuffer()) ASSERT_EQ(pixel, kBlack);
    headless::SetDrawingEnabled(true);
    DrawImageFrame(Markers(), 10, 10, 0);
    EXPECT_EQ(headless::Pixel(10, 10), Marker(0, 0));
}

}  // namespace

namespace {

TEST_F(Drawing, TheFramebufferCanBeWrittenAsAPngForLookingAtIt) {
    SetDrawScale(2, 2);
    DrawImageFrame(Markers(), 10, 20, 0);
    // The file goes in the test's temporary directory and is removed once it has been read back.
    const std::string path = ::testing::TempDir() + "qv_framebuffer.png";
    ASSERT_TRUE(headless::WriteFramebufferPng(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    platform::Picture picture = platform::DecodePng(bytes.data(), bytes.size());
    ASSERT_EQ(picture.width, 800);
    ASSERT_EQ(picture.height, 600);
    // At scale 2 from (10, 20), source pixel (1, 1) covers x 12 to 13 and y 22 to 23.
    const uint8_t* marker = picture.PixelAt(13, 23);  // source pixel (1, 1)
    // The decoded bytes come in R, G, B, A order and are repacked as ARGB to compare with Marker.
    EXPECT_EQ((uint32_t{marker[3]} << 24) | (uint32_t{marker[0]} << 16) | (uint32_t{marker[1]} << 8) | marker[2],
              Marker(1, 1));
    EXPECT_EQ(picture.PixelAt(0, 0)[3], 255);
    std::remove(path.c_str());
    // When the file cannot be created, the writer reports failure by returning false.
    EXPECT_FALSE(headless::WriteFramebufferPng("/nonexistent-dir/x.png"));
}

}  // namespace
