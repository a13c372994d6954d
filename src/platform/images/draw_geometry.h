#pragma once
// Where a frame lands on the screen. Shared by both backends so they place pixels alike.

#include <functional>
#include <string>

namespace platform {

// The screen rectangle a frame covers. (x0, y0) is where the frame's top-left corner goes and
// (x1, y1) its bottom-right; x1 < x0 when the frame is mirrored, y1 < y0 when flipped.
struct Quad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

Quad FrameQuad(int width, int height, float handleX, float handleY, float x, float y, float scaleX,
               float scaleY);

// Calls place(glyph, x, y) for each drawable character of text, with the top-left corner of
// its glyph cell. Characters outside 32..127 are skipped without taking space.
void LayoutText(const std::string& text, float x, float y, float scaleX,
                const std::function<void(int glyph, float x, float y)>& place);

}  // namespace platform
