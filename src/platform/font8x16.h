#pragma once
// The game's own 8 x 16 bitmap font for the character codes 32 to 127 (glyph i is code 32 + i).
// Each glyph is 16 rows of one byte; the most significant bit is the leftmost pixel.
// Shared by the platform's DrawString and by the asset generator, which draws the same
// letters into the pictures.

namespace font8x16 {
constexpr int kFirstChar = 32;
constexpr int kGlyphCount = 96;
constexpr int kWidth = 8;
constexpr int kHeight = 16;
extern const unsigned char kGlyphs[kGlyphCount][kHeight];
}  // namespace font8x16
