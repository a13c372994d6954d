// The rasteriser skips the clear parts of a picture and copies its opaque parts. Whatever it
// skips or copies, the result must be the pixel-by-pixel blend of every pixel the picture covers.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/headless/raster.h"

namespace {

using platform::DrawState;
using platform::PixelBuffer;
using platform::Quad;

// A picture with clear, faint, half and opaque pixels in stretches of every length, and a
// band of fully opaque rows and of fully clear rows.
PixelBuffer MixedPicture(int width, int height) {
    PixelBuffer picture;
    picture.width = width;
    picture.height = height;
    // Thirteen alphas, giving clear, faint, half and opaque values. The index formula below makes
    // stretches of equal alpha of many lengths along a row.
    const std::uint32_t alphas[] = {0, 0, 255, 255, 255, 40, 0, 200, 255, 0, 128, 127, 255};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The (x / 5) * y term changes the pattern from row to row, so no two rows repeat the
            // same alpha layout.
            std::uint32_t a = alphas[(x * 7 + y * 3 + (x / 5) * y) % 13];
            // Row 2 is made wholly opaque and row 3 wholly clear, so the run finder also meets a
            // row with one full run and a row with none.
            if (y == 2) a = 255;
            if (y == 3) a = 0;
            // Pixels are packed as alpha, red, green, blue from high byte to low. Red varies with
            // x and green with y, so a wrongly placed pixel changes the result.
            picture.pixels.push_back(a << 24 | static_cast<std::uint32_t>(x * 9 % 256) << 16 |
                                     static_cast<std::uint32_t>(y * 17 % 256) << 8 | 77u);
        }
    }
    return picture;
}

PixelBuffer Background() {
    PixelBuffer target;
    target.width = 64;
    target.height = 48;
    for (int i = 0; i < target.width * target.height; ++i)
        target.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8 & 0xFFFFFFu));
    return target;
}

struct Placing {
    const char* what;
    // The quad gives two corners of the drawn picture. For example, {3, 4, 23, 16} spans 20 × 12
    // pixels, exactly the picture's size. A first corner to the right of or below the second
    // mirrors or flips the picture.
    Quad quad;
};

const Placing kPlacings[] = {
    {"as it is", {3, 4, 23, 16}},
    {"twice the size", {1, 2, 41, 26}},
    {"twice the size, half a pixel along", {1.5f, 2.5f, 41.5f, 26.5f}},
    {"three times the size, partly off the target", {-7, -5, 53, 31}},
    {"mirrored at twice the size", {45, 2, 5, 26}},
    {"mirrored and flipped", {30.25f, 40.75f, 10.25f, 28.75f}},
    {"shrunk", {10, 10, 20, 16}},
    {"stretched unevenly", {0.3f, 1.1f, 61.7f, 47.2f}},
};

TEST(Raster, SkippingClearPixelsAndCopyingOpaqueOnesChangesNoPixel) {
    const PixelBuffer plain = MixedPicture(20, 12);
    PixelBuffer withRuns = plain;
    // Only this copy gets runs and the opaque flag. The untouched copy is drawn pixel by pixel and
    // serves as the reference.
    platform::FindAlphaRuns(withRuns);
    ASSERT_FALSE(withRuns.runs.empty());
    ASSERT_FALSE(withRuns.opaque);
    // 8 placings × 5 blend modes × tint on or off × 2 alphas gives 160 drawings, each compared
    // pixel for pixel with the reference.
    for (const Placing& placing : kPlacings) {
        for (int blend = 1; blend <= 5; ++blend) {
            for (bool tinted : {false, true}) {
                for (float alpha : {1.0f, 0.5f}) {
                    DrawState state;
                    state.blend = blend;
                    state.alpha = alpha;
                    if (tinted) state.green = 100;
                    PixelBuffer expected = Background(), drawn = Background();
                    platform::RasterizeFrame(expected, plain, placing.quad, state);
                    platform::RasterizeFrame(drawn, withRuns, placing.quad, state);
                    ASSERT_EQ(drawn.pixels, expected.pixels) << placing.what << ", blend " << blend
                                                             << (tinted ? ", tinted" : "") << ", alpha " << alpha;
                }
            }
        }
    }
}

TEST(Raster, OpaquePicturesAreCopiedExactlyAtAnyPlacement) {
    PixelBuffer opaque = MixedPicture(20, 12);
    // Setting the top byte of every pixel makes each alpha 255, so FindAlphaRuns can mark the
    // whole picture opaque.
    for (std::uint32_t& pixel : opaque.pixels) pixel |= 0xFF000000u;
    PixelBuffer unknown = opaque;  // drawn through the blending path, as if it might hold alpha
    platform::FindAlphaRuns(opaque);
    ASSERT_TRUE(opaque.opaque);
    for (const Placing& placing : kPlacings) {
        PixelBuffer expected = Background(), drawn = Background();
        platform::RasterizeFrame(expected, unknown, placing.quad, DrawState{});
        platform::RasterizeFrame(drawn, opaque, placing.quad, DrawState{});
        ASSERT_EQ(drawn.pixels, expected.pixels) << placing.what;
    }
}

// A clip keeps every pixel inside it exactly as the unclipped drawing has it, and every pixel
// outside it as it was.
TEST(Raster, AClipKeepsTheDrawingInsideItAndTheRestAsItWas) {
    PixelBuffer mixed = MixedPicture(20, 12);
    platform::FindAlphaRuns(mixed);
    PixelBuffer opaque = MixedPicture(20, 12);
    for (std::uint32_t& pixel : opaque.pixels) pixel |= 0xFF000000u;
    platform::FindAlphaRuns(opaque);
    struct Clip {
        const char* what;
        int x, y, width, height;
    };
    // The clips cover a band, an inner box, clips that run over either edge, the whole target, a
    // zero width and one lying fully off the 64 × 48 target. For the last two no pixel counts as
    // inside, so the target must stay exactly as the background.
    const Clip clips[] = {{"a band across", 0, 9, 64, 7},       {"a box inside", 11, 5, 13, 9},
                          {"over the top-left edge", -5, -3, 12, 10}, {"past the bottom-right", 50, 40, 99, 99},
                          {"the whole target", 0, 0, 64, 48},  {"empty", 20, 20, 0, 5},
                          {"off the target", 70, 0, 10, 48}};
    // 2 pictures × 8 placings × 3 blend modes × 7 clips. Every pixel of the target is checked in
    // each of these cases.
    for (const PixelBuffer* picture : {&mixed, &opaque}) {
        for (const Placing& placing : kPlacings) {
            for (int blend : {Blend::ALPHA, Blend::SOLID, Blend::LIGHT}) {
                for (const Clip& clip : clips) {
                    DrawState state;
                    state.blend = blend;
                    PixelBuffer whole = Background(), clipped = Background();
                    platform::RasterizeFrame(whole, *picture, placing.quad, state);
                    state.clipped = true;
                    state.clipX = clip.x, state.clipY = clip.y;
                    state.clipWidth = clip.width, state.clipHeight = clip.height;
                    platform::RasterizeFrame(clipped, *picture, placing.quad, state);
                    const PixelBuffer before = Background();
                    for (int y = 0; y < 48; ++y) {
                        for (int x = 0; x < 64; ++x) {
                            // The clip is half-open: a clip at x 11 with width 13 holds columns 11
                            // to 23. A zero or negative size leaves nothing inside.
                            const bool inside = x >= clip.x && x < clip.x + clip.width && y >= clip.y &&
                                                y < clip.y + clip.height;
                            const std::size_t i = static_cast<std::size_t>(y) * 64 + x;
                            ASSERT_EQ(clipped.pixels[i], (inside ? whole : before).pixels[i])
                                << placing.what << ", blend " << blend << ", clip " << clip.what << ", "
                                << (picture == &opaque ? "opaque" : "mixed") << " picture, at " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

TEST(Raster, FindsTheRunsOfEachRow) {
    PixelBuffer picture;
    picture.width = 6;
    picture.height = 3;
    // Row 0 is clear, opaque, opaque, half, clear, opaque. The first pixel has a colour but alpha
    // 0, so it still counts as clear. Row 1 is all clear and row 2 is all opaque.
    picture.pixels = {0x00FFFFFFu, 0xFF000000u, 0xFF000000u, 0x80000000u, 0x00000000u, 0xFF000000u,
                      0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u, 0x00000000u,
                      0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    platform::FindAlphaRuns(picture);
    // rowRuns holds height + 1 offsets into runs, and row r owns runs[rowRuns[r]] up to rowRuns[r
    // + 1]. Here row 0 has three runs, row 1 none and row 2 one.
    ASSERT_EQ(picture.rowRuns, (std::vector<int>{0, 3, 3, 4}));
    const struct {
        int first, end;
        bool opaque;
    } expected[] = {{1, 3, true}, {3, 4, false}, {5, 6, true}, {0, 6, true}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(picture.runs[i].first, expected[i].first) << i;
        EXPECT_EQ(picture.runs[i].end, expected[i].end) << i;
        EXPECT_EQ(picture.runs[i].opaque, expected[i].opaque) << i;
    }
    // The clear pixels keep the picture as a whole from being opaque.
    EXPECT_FALSE(picture.opaque);
}

}  // namespace
