#pragma once
// The headless backend's software renderer: draws a frame's pixels into a 0xAARRGGBB
// framebuffer with the same placement, tint, alpha and blend modes the window shows.

#include <cstdint>
#include <vector>

#include "platform/images/draw_geometry.h"
#include "platform/images/draw_state.h"

namespace platform {

// A stretch of one row of a picture whose pixels all have some alpha.
struct AlphaRun {
    int first = 0, end = 0;  // columns
    bool opaque = false;     // every alpha in it is 255
};

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row-major
    bool opaque = false;                 // every alpha is 255: drawing may just copy
    // When found (FindAlphaRuns), the runs of row y are runs[rowRuns[y]] up to runs[rowRuns[y + 1]]
    // and drawing skips what lies between them; empty: every row is drawn whole.
    std::vector<AlphaRun> runs;
    std::vector<int> rowRuns;
};

// Fills buffer.runs, buffer.rowRuns and buffer.opaque from its pixels.
void FindAlphaRuns(PixelBuffer& buffer);

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// The target pixels that drawing `source` there would set to its own opaque pixels whatever
// was under them (an opaque picture copied); empty when the drawing blends with the target.
PixelRect OpaqueCover(const PixelBuffer& target, const PixelBuffer& source, const Quad& quad, const DrawState& state);

// A destination pixel is drawn when its centre lies inside the quad (left and top edges
// inclusive, right and bottom exclusive) and takes the source pixel under that centre:
// nearest-pixel sampling, mirrored when the quad is.
void RasterizeFrame(PixelBuffer& target, const PixelBuffer& source, const Quad& quad,
                    const DrawState& state);

}  // namespace platform
