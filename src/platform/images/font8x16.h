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
// Rows of the cell that hold ink: capitals from kInkTop down to kBaseline, descenders on to
// kInkBottom. The rows above and below stay clear for the outline and for the next line.
constexpr int kInkTop = 4;
constexpr int kBaseline = 10;
constexpr int kInkBottom = 12;
extern const unsigned char kGlyphs[kGlyphCount][kHeight];
}  // namespace font8x16
