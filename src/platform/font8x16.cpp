/*
 * Provides the one definition of the glyph table the header declares.
 */
#include "platform/font8x16.h"

namespace font8x16 {
const unsigned char kGlyphs[kGlyphCount][kHeight] = {};
}  // namespace font8x16
