#pragma once
// The default 8 x 16 font as an image: one frame per glyph, opaque white ink, clear paper.

#include "platform/platform.h"

namespace platform {

class Backend;

// The outline's colour: near black with a touch of blue, dark on every room.
constexpr int kFontOutlineRed = 12, kFontOutlineGreen = 10, kFontOutlineBlue = 20;

ImagePtr CutFontImage(Backend& backend);

// The ring of dark pixels around each glyph of the default font, one font pixel wide on all
// eight sides: frames of 10 x 18 whose handle (1, 1) lies on the glyph's top left corner, so
// that drawn at a glyph's place the ring closes around it.
ImagePtr CutFontOutlineImage(Backend& backend);

}  // namespace platform
