/*
 * Fits the 400 x 300 art into a window at the largest whole scale, centred.
 */
#include "platform/window/art_viewport.h"

#include <algorithm>

namespace platform {

ArtViewport FitArt(int width, int height) {
    ArtViewport view;
    // For 1920 x 1080, min(4, 3) gives scale 3.
    view.artScale = std::max(1, std::min(width / kArtWidth, height / kArtHeight));
    view.width = kArtWidth * view.artScale;
    view.height = kArtHeight * view.artScale;
    view.x = std::max(0, (width - view.width) / 2);
    view.y = std::max(0, (height - view.height) / 2);
    return view;
}

}  // namespace platform
