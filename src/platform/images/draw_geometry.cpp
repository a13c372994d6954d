/*
 * Places frames from their handle and scale, and lays out text in fixed font-width columns.
 */
#include "platform/images/draw_geometry.h"

#include "platform/images/font8x16.h"

namespace platform {

Quad FrameQuad(int width, int height, float handleX, float handleY, float x, float y, float scaleX,
               float scaleY) {
    Quad quad;
    // The handle point lands on (x, y), and a negative scale puts x1 left of x0. Example: width
    // 10, handle 2, x 100 and scale -1 give x0 102 and x1 92.
    quad.x0 = x - handleX * scaleX;
    quad.y0 = y - handleY * scaleY;
    quad.x1 = x + (static_cast<float>(width) - handleX) * scaleX;
    quad.y1 = y + (static_cast<float>(height) - handleY) * scaleY;
    return quad;
}

void LayoutText(const std::string& text, float x, float y, float scaleX,
                const std::function<void(int glyph, float x, float y)>& place) {
    int column = 0;
    for (unsigned char c : text) {
        int glyph = static_cast<int>(c) - font8x16::kFirstChar;
        if (glyph < 0 || glyph >= font8x16::kGlyphCount) continue;
        place(glyph, x + static_cast<float>(column * font8x16::kWidth) * scaleX, y);
        ++column;
    }
}

}  // namespace platform
