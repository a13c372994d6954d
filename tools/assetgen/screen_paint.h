#pragma once
// Painting helpers shared by the title, story, systems-check and exit-arrow pictures: shapes
// kept as masks, shaded as metal lit from the upper left, and text with a drop shadow.

#include <string>
#include <utility>
#include <vector>

#include "canvas.h"

namespace screen {

// Which pixels a shape covers, built with the canvas primitives.
class Mask {
public:
    Mask(int width, int height) : shape_(width, height) {}
    Mask& rect(int x0, int y0, int x1, int y1);
    Mask& ellipse(int cx, int cy, int rx, int ry);
    Mask& polygon(const std::vector<std::pair<int, int>>& points);
    Mask& line(int x0, int y0, int x1, int y1, int thickness);
    Mask& cut(const Mask& other);  // removes the other shape's pixels
    bool has(int x, int y) const { return shape_.get(x, y).a != 0; }
    int width() const { return shape_.width(); }
    int height() const { return shape_.height(); }
    // Bounding box of the covered pixels: x0, y0, x1, y1 (inclusive).
    void bounds(int& x0, int& y0, int& x1, int& y1) const;

private:
    Canvas shape_;
};

// Four shades of one material, darkest first, and the line that separates it from its neighbours.
struct Ramp {
    Rgba shadow, base, light, shine, seam;
};

enum class Finish {
    Round,  // a curved part: shaded like a ball or a cylinder
    Flat,   // a plate: one face with a bright upper-left bevel and a dark lower-right one
};

// Paints the shape with the ramp. Round parts take their light from where each pixel sits
// inside the shape's box; both finishes get a one-pixel seam on their edge.
void paintPart(Canvas& canvas, const Mask& shape, const Ramp& ramp, Finish finish, bool seam = true);

// Ordered 4 x 4 threshold in [0, 1): used to dither between two shades without noise.
double bayer(int x, int y);

// Fills rows y0..y1 with a vertical blend from `top` to `bottom` through the given colours,
// dithered in short bands between neighbouring colours.
void verticalBands(Canvas& canvas, int y0, int y1, const std::vector<Rgba>& colours);

// Text in the game's font with a one-pixel shadow below and to the right.
void shadowText(Canvas& canvas, const std::string& text, int x, int y, Rgba colour, Rgba shadow);

}  // namespace screen
