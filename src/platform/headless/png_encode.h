#pragma once
#include <string>

#include "platform/headless/raster.h"

namespace platform {

// Writes a 0xAARRGGBB buffer as an RGBA PNG file. False when the file cannot be written.
bool WritePng(const std::string& path, const PixelBuffer& buffer);

}  // namespace platform
