/*
 * Checks the requested cell range against the picture, then asks the backend for one frame per
 * cell and gathers the frames into a new image sized to one cell.
 */
#include "platform/images/image_cut.h"

#include "platform/backend.h"
#include "platform/images/png_decode.h"

namespace platform {

ImagePtr CutImage(const std::string& name, const Picture& picture, int cellWidth, int cellHeight,
                  int firstCell, int cellCount, int flags, Backend& backend, const PictureOrigin& origin) {
    auto fail = [&](const std::string& why) {
        throw AssetError("cannot cut picture " + name + " (" + std::to_string(picture.width) + " x " +
                         std::to_string(picture.height) + "): " + why);
    };
    if (cellWidth <= 0 || cellHeight <= 0) fail("cell size must be positive");
    if (firstCell < 0 || cellCount < 1) fail("no frames asked for");
    const int columns = picture.width / cellWidth;
    const int rows = picture.height / cellHeight;
    // Kept in long long so that firstCell plus cellCount cannot overflow int. Example: a 35 x 16
    // picture with 16 x 16 cells holds 2 cells, so asking for cells 1 and 2 fails here.
    const long long lastCell = static_cast<long long>(firstCell) + cellCount - 1;
    // A picture smaller than one cell gives 0 cells, so every request fails here, before the
    // modulo below divides by columns.
    if (lastCell >= static_cast<long long>(columns) * rows) {
        fail("holds " + std::to_string(columns * rows) + " cells of " + std::to_string(cellWidth) +
             " x " + std::to_string(cellHeight) + ", cell " + std::to_string(lastCell) +
             " asked for");
    }

    auto image = std::make_shared<TImage>();
    image->width = cellWidth;
    image->height = cellHeight;
    image->flags = flags;
    image->frames.reserve(static_cast<std::size_t>(cellCount));
    for (int i = 0; i < cellCount; ++i) {
        const int cell = firstCell + i;
        // Cell 5 with 3 columns lies at column 2, row 1.
        CellRect rect{(cell % columns) * cellWidth, (cell / columns) * cellHeight, cellWidth, cellHeight};
        image->frames.push_back(backend.MakeFrame(picture, rect, origin));
    }
    return image;
}

}  // namespace platform
