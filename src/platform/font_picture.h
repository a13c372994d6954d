#pragma once
// The default 8 x 16 font as an image: one frame per glyph, opaque white ink, clear paper.

#include "platform/platform.h"

namespace platform {

class Backend;

ImagePtr CutFontImage(Backend& backend);

}  // namespace platform
