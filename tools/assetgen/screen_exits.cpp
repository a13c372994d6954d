// The exit arrows: bold yellow arrows with a dark outline, so they read over any room. Each
// points out of the room, its tip on the pivot edge; both are lit from the upper left.

#include "catalog.h"
#include "palette.h"
#include "screen_paint.h"

namespace {

constexpr int kW = 38;
constexpr int kH = 39;
constexpr int kMid = kH / 2;  // the pivot row

Canvas arrow(bool pointsRight) {
    // Polygons fill half-open spans, so the mirror of column x is kW - x here.
    auto px = [&](int x) { return pointsRight ? x : kW - x; };
    screen::Mask shape(kW, kH);
    // Shaft, then a wide head whose tip stays one pixel inside the edge for the outline.
    shape.polygon({{px(1), kMid - 8}, {px(18), kMid - 8}, {px(18), kMid + 9}, {px(1), kMid + 9}});
    shape.polygon({{px(16), 1}, {px(kW - 1), kMid}, {px(kW - 1), kMid + 1}, {px(16), kH - 1}});
    Canvas c(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!shape.has(x, y)) continue;
            auto outside = [&](int dx, int dy) { return !shape.has(x + dx, y + dy); };
            Rgba col = pal::yellow;
            if (outside(0, -1) || outside(-1, 0)) col = pal::white;
            else if (outside(0, 1) || outside(1, 0)) col = pal::rust1;
            else if (outside(0, -2) || outside(-2, 0)) col = pal::ochre3;
            else if (outside(0, 2) || outside(2, 0)) col = pal::rust2;
            else if (y > kMid + 3 && (y - kMid - 3) / 6.0 > screen::bayer(x, y)) col = pal::rust2;
            c.set(x, y, col);
        }
    c.outline(pal::ink);
    return c;
}

const RegisterPicture exitRight({"Gfx\\UI\\imgExitRight.png", kW, kH, PngKind::Rgba, kW, kH, 1, kW, kMid,
                                 [] { return arrow(true); }});
const RegisterPicture exitLeft({"Gfx\\UI\\imgExitLeft.png", kW, kH, PngKind::Rgba, kW, kH, 1, 0, kMid,
                                [] { return arrow(false); }});

}  // namespace
