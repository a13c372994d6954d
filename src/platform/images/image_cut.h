#pragma once
// Cutting a decoded picture into the frames of an image.

#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

namespace platform {

class Backend;
struct Picture;

// Cells of cellWidth x cellHeight are numbered left to right, then top to bottom, from 0;
// frame i is cell firstCell + i. Pixels right of the last whole cell (or below the last
// whole row) belong to no cell. Throws AssetError naming `name` when the cells do not fit.
// `origin` is the PNG the picture came from, if any.
ImagePtr CutImage(const std::string& name, const Picture& picture, int cellWidth, int cellHeight,
                  int firstCell, int cellCount, int flags, Backend& backend, const PictureOrigin& origin = {});

}  // namespace platform
