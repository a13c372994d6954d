/*
 * Turns the 8 x 16 glyph table into font images. Each function paints every glyph side by side
 * into one RGBA strip picture and hands the strip to CutImage, which returns the image.
 * CutFontImage paints opaque white wherever a glyph bit is set. CutFontOutlineImage gives each
 * glyph a one-pixel margin and colours only the paper pixels that touch ink, so each letter gets a
 * ring around it.
 */
#include "platform/font_picture.h"

#include "platform/backend.h"
#include "platform/font8x16.h"
#include "platform/image_cut.h"
#include "platform/png_decode.h"

namespace platform {

ImagePtr CutFontImage(Backend& backend) {
    using namespace font8x16;
    Picture strip;
    strip.width = kWidth * kGlyphCount;
    strip.height = kHeight;
    // Every byte starts at 0, so unset pixels stay fully clear; the strip is 768 x 16 pixels,
    // 49152 bytes.
    strip.rgba.assign(static_cast<std::size_t>(strip.width) * strip.height * 4, 0);
    for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
        for (int row = 0; row < kHeight; ++row) {
            for (int col = 0; col < kWidth; ++col) {
                // Column 0 tests 0x80 and column 7 tests 0x01, so the most significant bit lands
                // leftmost.
                if (!(kGlyphs[glyph][row] & (0x80 >> col))) continue;
                // Glyph 2, row 1, column 3 lands at (1 * 768 + 2 * 8 + 3) * 4 = 3148 bytes into
                // the strip.
                std::uint8_t* pixel = strip.rgba.data() +
                    (static_cast<std::size_t>(row) * strip.width + glyph * kWidth + col) * 4;
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
            }
        }
    }
    return CutImage("(default font)", strip, kWidth, kHeight, 0, kGlyphCount, 0, backend);
}

ImagePtr CutFontOutlineImage(Backend& backend) {
    using namespace font8x16;
    // A 10 x 18 cell leaves room for ring pixels beside ink on a glyph's outer edge.
    constexpr int kCellW = kWidth + 2, kCellH = kHeight + 2;
    // Coordinates outside the 8 x 16 box count as paper, so neighbour tests in the margin never
    // index past the table.
    auto ink = [](int glyph, int col, int row) {
        return col >= 0 && row >= 0 && col < kWidth && row < kHeight && (kGlyphs[glyph][row] & (0x80 >> col));
    };
    Picture strip;
    strip.width = kCellW * kGlyphCount;
    strip.height = kCellH;
    strip.rgba.assign(static_cast<std::size_t>(strip.width) * strip.height * 4, 0);
    for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
        for (int row = 0; row < kCellH; ++row) {
            for (int col = 0; col < kCellW; ++col) {
                // Cell column 0 is glyph column -1, the left margin.
                const int gx = col - 1, gy = row - 1;
                // Ink pixels stay clear, so the ring only surrounds the letter and never covers
                // it.
                if (ink(glyph, gx, gy)) continue;
                bool ring = false;
                // All eight neighbours count, diagonals included, and the search stops at the
                // first one with ink.
                for (int dy = -1; dy <= 1 && !ring; ++dy)
                    for (int dx = -1; dx <= 1 && !ring; ++dx) ring = ink(glyph, gx + dx, gy + dy);
                if (!ring) continue;
                std::uint8_t* pixel = strip.rgba.data() +
                    (static_cast<std::size_t>(row) * strip.width + glyph * kCellW + col) * 4;
                pixel[0] = kFontOutlineRed, pixel[1] = kFontOutlineGreen, pixel[2] = kFontOutlineBlue;
                pixel[3] = 255;
            }
        }
    }
    ImagePtr image = CutImage("(default font outline)", strip, kCellW, kCellH, 0, kGlyphCount, 0, backend);
    // The handle sits at the glyph's own top-left corner inside the padded cell.
    image->handle_x = 1;
    image->handle_y = 1;
    return image;
}

}  // namespace platform
