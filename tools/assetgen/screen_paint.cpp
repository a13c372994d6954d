/*
 * Mask keeps a shape as a Canvas, marking covered pixels with an opaque colour, so has() is just
 * an alpha test. Its shape methods pass straight to the Canvas fill routines and return the mask
 * so calls can be chained. paintPart reads a mask's bounding box, then colours each covered pixel:
 * first a seam on the edge, then Round or Flat shading turned into one of the ramp's shades with a
 * Bayer dither. verticalBands and shadowText work on a canvas directly and use no mask.
 */
#include "screen_paint.h"

#include <algorithm>
#include <cmath>

#include "text.h"

namespace screen {
namespace {

// Only the alpha of this colour matters, because has() tests for non-zero alpha.
constexpr Rgba kOn{255, 255, 255, 255};

bool onEdge(const Mask& m, int x, int y) {
    return !m.has(x - 1, y) || !m.has(x + 1, y) || !m.has(x, y - 1) || !m.has(x, y + 1);
}

}  // namespace

Mask& Mask::rect(int x0, int y0, int x1, int y1) {
    shape_.fillRect(x0, y0, x1, y1, kOn);
    return *this;
}

Mask& Mask::ellipse(int cx, int cy, int rx, int ry) {
    shape_.fillEllipse(cx, cy, rx, ry, kOn);
    return *this;
}

Mask& Mask::polygon(const std::vector<std::pair<int, int>>& points) {
    shape_.fillPolygon(points, kOn);
    return *this;
}

Mask& Mask::line(int x0, int y0, int x1, int y1, int thickness) {
    shape_.line(x0, y0, x1, y1, kOn, thickness);
    return *this;
}

Mask& Mask::cut(const Mask& other) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (other.has(x, y)) shape_.set(x, y, kClear);
    return *this;
}

// An empty mask leaves x1 at -1, below x0, which is how paintPart spots a shape with nothing to
// paint.
void Mask::bounds(int& x0, int& y0, int& x1, int& y1) const {
    x0 = width();
    y0 = height();
    x1 = -1;
    y1 = -1;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (has(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
}

double bayer(int x, int y) {
    static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The thresholds run from 0/16 to 15/16 and repeat every 4 pixels in each direction.
    return kMatrix[y & 3][x & 3] / 16.0;
}

void paintPart(Canvas& canvas, const Mask& shape, const Ramp& ramp, Finish finish, bool seam) {
    int x0, y0, x1, y1;
    shape.bounds(x0, y0, x1, y1);
    if (x1 < x0) return;
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    // The half-extents are at least 1, so a one-pixel-wide shape never divides by zero below.
    const double rx = std::max(1.0, (x1 - x0 + 1) / 2.0), ry = std::max(1.0, (y1 - y0 + 1) / 2.0);
    // Light from the upper left and a little from the front.
    const double lx = -0.55, ly = -0.62, lz = 0.56;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!shape.has(x, y)) continue;
            Rgba c;
            if (seam && onEdge(shape, x, y)) {
                // The lit rim keeps a lighter edge so parts do not look cut out with a pen.
                bool litSide = !shape.has(x - 1, y) || !shape.has(x, y - 1);
                bool darkSide = !shape.has(x + 1, y) || !shape.has(x, y + 1);
                // Edges facing only up or left get the light shade (base on Round parts); all
                // other edges get the seam colour.
                c = (litSide && !darkSide) ? ramp.light : ramp.seam;
                if (finish == Finish::Round && litSide && !darkSide) c = ramp.base;
                canvas.set(x, y, c);
                continue;
            }
            double level;
            if (finish == Finish::Round) {
                double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
                // In corners of the box outside the fitted ellipse, nz is clamped to 0.
                double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
                // Centre pixel: 0.56, which gives light. Halfway to the upper left (nx = ny =
                // −0.5, nz ≈ 0.71): 0.275 + 0.31 + 0.40 ≈ 0.98, which gives shine.
                level = nx * lx + ny * ly + nz * lz;  // -1 .. 1
            } else {
                // The second ring in forms the plate's bevel. Dark wins when a thin part touches
                // both sides.
                bool bevelLit = !shape.has(x - 2, y) || !shape.has(x, y - 2);
                bool bevelDark = !shape.has(x + 2, y) || !shape.has(x, y + 2);
                if (bevelLit && !bevelDark) {
                    canvas.set(x, y, ramp.shine);
                    continue;
                }
                if (bevelDark) {
                    canvas.set(x, y, ramp.shadow);
                    continue;
                }
                double u = ((x + 0.5 - cx) / rx + (y + 0.5 - cy) / ry) / 2.0;  // -1 .. 1
                // Runs from about 1.15 at the upper-left corner to −0.15 at the lower right, with
                // 0.5 at the centre.
                level = 0.5 - 0.65 * u;
            }
            // The dither moves t by at most ±0.06, so only pixels near a threshold alternate
            // between two shades.
            double t = level + (bayer(x, y) - 0.5) * 0.12;
            if (t < 0.12) c = ramp.shadow;
            else if (t < 0.5) c = ramp.base;
            else if (t < 0.8) c = ramp.light;
            else c = ramp.shine;
            canvas.set(x, y, c);
        }
}

void verticalBands(Canvas& canvas, int y0, int y1, const std::vector<Rgba>& colours) {
    if (colours.empty()) return;
    const int steps = static_cast<int>(colours.size()) - 1;
    for (int y = y0; y <= y1; ++y) {
        // t maps the rows evenly onto 0..steps. With three colours over rows 0 to 299, row 150
        // gives t ≈ 1.003, so i = 1.
        double t = steps == 0 ? 0.0 : double(y - y0) / std::max(1, y1 - y0) * steps;
        int i = std::min(steps, static_cast<int>(t));
        double f = t - i;
        for (int x = 0; x < canvas.width(); ++x) {
            Rgba c = colours[i];
            // Only the last third of each band dithers into the next colour.
            if (i < steps && (f - 0.66) * 3.0 > bayer(x, y)) c = colours[i + 1];
            canvas.set(x, y, c);
        }
    }
}

void shadowText(Canvas& canvas, const std::string& text, int x, int y, Rgba colour, Rgba shadow) {
    // The shadow goes first so the text is drawn on top of it.
    drawText(canvas, text, x + 1, y + 1, shadow);
    drawText(canvas, text, x, y, colour);
}

}  // namespace screen
