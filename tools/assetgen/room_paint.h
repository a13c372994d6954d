#pragma once
// Painting tools shared by the room pictures: ordered dithering across palette ramps, a
// smooth noise field for stone, sand and rust, light and shadow that step a colour along its
// own ramp, and the shaded shapes the rooms are built from.

#include <cstdint>
#include <utility>
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace room {

using Ramp = std::vector<Rgba>;
using Points = std::vector<std::pair<int, int>>;

// Floor band of every room: actors walk from this source row down to the bottom.
constexpr int kFloorTop = 216;

// 4 x 4 ordered-dither threshold in [0, 1).
double bayer(int x, int y);

// The ramp colour for level t (0 = first, 1 = last), dithered between the two nearest.
Rgba pick(const Ramp& ramp, double t, int x, int y);

// Smooth pseudo-random field in [0, 1]: the same seed always gives the same field.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}
    double value(double x, double y) const;
    double fbm(double x, double y, int octaves) const;  // octaves summed, still in [0, 1]

private:
    double lattice(int x, int y) const;
    uint32_t seed_;
};

// Rows y0..y1 (inclusive) of columns x0..x1 go from level t0 to t1 of the ramp.
void verticalRamp(Canvas& c, int x0, int y0, int x1, int y1, const Ramp& ramp, double t0, double t1);

// The palette colour `steps` shades lighter (positive) or darker along its own ramp; colours
// outside the ramps are returned unchanged.
Rgba shade(Rgba c, int steps);

// Light falling on what is already painted: inside the ellipse every pixel is lit by up to
// `steps` shades, fading out towards the rim with ordered dither. Negative steps darken.
void light(Canvas& c, int cx, int cy, int rx, int ry, int steps, double strength = 1.0);
// The same inside a polygon, fading with distance from `fadeFrom` over `fadeLength` px.
void lightPolygon(Canvas& c, const Points& poly, int steps, double strength, std::pair<int, int> fadeFrom,
                  double fadeLength);
// Warm lamplight: greys and shadows turn to ochre towards the middle of the ellipse.
void warmLight(Canvas& c, int cx, int cy, int rx, int ry, double strength = 1.0);
// Coloured light: inside the ellipse each pixel takes the colour of `ramp` that is as bright
// as it, or one step brighter near the middle, fading out with ordered dither.
void tintLight(Canvas& c, int cx, int cy, int rx, int ry, const Ramp& ramp, double strength = 1.0);
// Darkens or lightens every painted pixel of a rectangle by `steps`.
void shadeRect(Canvas& c, int x0, int y0, int x1, int y1, int steps);

// A flat panel lit from the upper left: face, light top and left edges, dark bottom and right.
void bevelBox(Canvas& c, int x0, int y0, int x1, int y1, Rgba face, Rgba lit, Rgba dark);
// Round pipes lit from above (horizontal) or from the left (vertical); ramp dark -> light.
void pipeH(Canvas& c, int x0, int x1, int yTop, int thickness, const Ramp& ramp);
void pipeV(Canvas& c, int xLeft, int y0, int y1, int thickness, const Ramp& ramp);
void rivet(Canvas& c, int x, int y, Rgba lit, Rgba dark);
// Paints every opaque pixel of `mask` (placed at dx, dy) as a solid lit from the upper left:
// ramp[0] on the lower and right rims, the last colour on the upper and left rims, the
// faces textured with noise between the middle colours; `outline` (if opaque) rings it.
struct ShapeStyle {
    Ramp ramp;                  // dark -> light, at least 3 colours
    Rgba outline = kClear;
    double texture = 0.3;       // 0 = flat faces
    double scale = 6.0;         // size of the texture's blotches, px
    uint32_t seed = 1;
};
void paintShape(Canvas& c, const Canvas& mask, int dx, int dy, const ShapeStyle& style);

// A cloud over what is painted: its upper part a shade lighter than the sky behind it, its
// underside a shade darker, the boundaries dithered. `mask` is placed at dx, dy.
void cloud(Canvas& c, const Canvas& mask, int dx, int dy);

// Points along a cubic Bezier curve, about one per pixel of its length.
std::vector<std::pair<double, double>> bezier(std::pair<double, double> p0, std::pair<double, double> p1,
                                              std::pair<double, double> p2, std::pair<double, double> p3);
// A round cable or limb along `path`, its radius going from r0 to r1, shaded with the ramp
// (dark -> light, 3 colours) and outlined with `outline`.
void tube(Canvas& c, const std::vector<std::pair<double, double>>& path, double r0, double r1, const Ramp& ramp,
          Rgba outline = pal::ink);

// Yellow and black warning stripes, slanting down to the left.
void hazardStripes(Canvas& c, int x0, int y0, int x1, int y1, int period = 6);
// Scattered single-pixel stars, brighter ones with a cross.
void stars(Canvas& c, int x0, int y0, int x1, int y1, int count, uint32_t seed);
// Replaces, with dither density `density` (0..1), the pixels of a rectangle by `colour`.
void sprinkle(Canvas& c, int x0, int y0, int x1, int y1, Rgba colour, double density, uint32_t seed);

// Cracks and loose stones over the floor rows y0..y1, small and close at the back, larger and
// wider apart towards the front, so that the floor reads as lying down; each stone casts its
// shadow to the lower right. `density` scales how many; the seed varies them along a room.
void floorDepth(Canvas& c, int x0, int x1, int y0, int y1, double density, uint32_t seed);

}  // namespace room
