#pragma once
// The headless backend's software renderer: draws a frame's pixels into a 0xAARRGGBB
// framebuffer with the same placement, tint, alpha and blend modes the window shows.

#include <cstdint>
#include <vector>

#include "platform/draw_geometry.h"
#include "platform/draw_state.h"

namespace platform {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row-major
    bool opaque = false;                 // every alpha is 255: drawing may just copy
};

// A destination pixel is drawn when its centre lies inside the quad (left and top edges
// inclusive, right and bottom exclusive) and takes the source pixel under that centre:
// nearest-pixel sampling, mirrored when the quad is.
void RasterizeFrame(PixelBuffer& target, const PixelBuffer& source, const Quad& quad,
                    const DrawState& state);

}  // namespace platform
