/*
 * Builds the default font's images from the bitmap table. glyphStrip paints every glyph into one
 * row of cells, and CutImage then splits that row into one frame per glyph. The plain font paints
 * the glyph's own bits. The outline uses cells one pixel larger on every side and paints the
 * pixels that are not ink but touch ink.
 */
#include "platform/images/font_picture.h"

#include "platform/backend.h"
#include "platform/images/font8x16.h"
#include "platform/images/image_cut.h"
#include "platform/images/png_decode.h"

namespace platform {

namespace {

// Every glyph side by side in cells of cellW x cellH, each pixel that `lit(glyph, col, row)`
// picks painted opaque in `rgb`, the rest clear.
template <typename Lit>
Picture glyphStrip(int cellW, int cellH, const std::uint8_t (&rgb)[3], Lit lit) {
    using namespace font8x16;
    Picture strip;
    strip.width = cellW * kGlyphCount;
    strip.height = cellH;
    // All bytes are zero, so every pixel starts fully transparent.
    strip.rgba.assign(static_cast<std::size_t>(strip.width) * strip.height * 4, 0);
    for (int glyph = 0; glyph < kGlyphCount; ++glyph)
        for (int row = 0; row < cellH; ++row)
            for (int col = 0; col < cellW; ++col) {
                if (!lit(glyph, col, row)) continue;
                std::uint8_t* pixel =
                    strip.rgba.data() + (static_cast<std::size_t>(row) * strip.width + glyph * cellW + col) * 4;
                pixel[0] = rgb[0], pixel[1] = rgb[1], pixel[2] = rgb[2], pixel[3] = 255;
            }
    return strip;
}

bool inked(int glyph, int col, int row) {
    using namespace font8x16;
    // Coordinates outside the glyph count as unlit, so the outline's neighbour test may look one
    // pixel past the glyph's edges.
    return col >= 0 && row >= 0 && col < kWidth && row < kHeight && (kGlyphs[glyph][row] & (0x80 >> col));
}

}  // namespace

ImagePtr CutFontImage(Backend& backend) {
    using namespace font8x16;
    const std::uint8_t white[3] = {255, 255, 255};
    const Picture strip = glyphStrip(kWidth, kHeight, white, inked);
    return CutImage("(default font)", strip, kWidth, kHeight, 0, kGlyphCount, 0, backend);
}

ImagePtr CutFontOutlineImage(Backend& backend) {
    using namespace font8x16;
    constexpr int kCellW = kWidth + 2, kCellH = kHeight + 2;
    const std::uint8_t dark[3] = {kFontOutlineRed, kFontOutlineGreen, kFontOutlineBlue};
    // A ring pixel is clear of the letter itself and touches it, counting diagonals.
    const Picture strip = glyphStrip(kCellW, kCellH, dark, [](int glyph, int col, int row) {
        // The outline cell is offset by one: cell pixel (0, 0) maps to glyph pixel (-1, -1), so
        // the ring can reach one pixel outside the glyph.
        const int gx = col - 1, gy = row - 1;
        if (inked(glyph, gx, gy)) return false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (inked(glyph, gx + dx, gy + dy)) return true;
        return false;
    });
    ImagePtr image = CutImage("(default font outline)", strip, kCellW, kCellH, 0, kGlyphCount, 0, backend);
    image->handle_x = 1;
    image->handle_y = 1;
    return image;
}

}  // namespace platform
