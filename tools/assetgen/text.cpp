/*
 * Renders strings onto a Canvas with the font8x16 bitmap font and measures them. Both functions
 * skip bytes outside the font's range in the same way, so textWidth matches what drawText
 * advances.
 */
#include "text.h"

#include "platform/images/font8x16.h"

void drawText(Canvas& canvas, const std::string& text, int x, int y, Rgba colour, int scale) {
    using namespace font8x16;
    for (unsigned char ch : text) {
        // Unknown bytes draw nothing and do not advance x.
        if (ch < kFirstChar || ch >= kFirstChar + kGlyphCount) continue;
        const unsigned char* glyph = kGlyphs[ch - kFirstChar];
        for (int row = 0; row < kHeight; ++row)
            for (int col = 0; col < kWidth; ++col)
                if (glyph[row] & (0x80 >> col))
                    canvas.fillRect(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                                    y + row * scale + scale - 1, colour);
        x += kWidth * scale;
    }
}

int textWidth(const std::string& text, int scale) {
    int n = 0;
    for (unsigned char ch : text)
        if (ch >= font8x16::kFirstChar && ch < font8x16::kFirstChar + font8x16::kGlyphCount) ++n;
    return n * font8x16::kWidth * scale;
}
