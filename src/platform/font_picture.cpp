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
    strip.rgba.assign(static_cast<std::size_t>(strip.width) * strip.height * 4, 0);
    for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
        for (int row = 0; row < kHeight; ++row) {
            for (int col = 0; col < kWidth; ++col) {
                if (!(kGlyphs[glyph][row] & (0x80 >> col))) continue;
                std::uint8_t* pixel = strip.rgba.data() +
                    (static_cast<std::size_t>(row) * strip.width + glyph * kWidth + col) * 4;
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = 255;
            }
        }
    }
    return CutImage("(default font)", strip, kWidth, kHeight, 0, kGlyphCount, 0, backend);
}

}  // namespace platform
