#pragma once
// The enemies' painting kit: robots are built from parts (shapes placed by a pose), each part
// shaded in its material's ramp as a rounded solid lit from the upper left, back to front.

#include <functional>
#include <utility>
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace enemy {

// Four shades of one material, darkest first.
struct Ramp {
    Rgba c[4];
};
inline constexpr Ramp kRust{{pal::rust0, pal::rust1, pal::rust2, pal::rust3}};
inline constexpr Ramp kGun{{pal::gun0, pal::gun1, pal::gun2, pal::gun3}};
inline constexpr Ramp kDeep{{pal::ink, pal::gun0, pal::gun1, pal::gun2}};
inline constexpr Ramp kRed{{pal::red0, pal::red1, pal::red2, pal::rust3}};
inline constexpr Ramp kToxic{{pal::toxic0, pal::toxic1, pal::toxic2, pal::white}};

using Pt = std::pair<double, double>;

// An affine placement: x' = a x + b y + tx, y' = c x + d y + ty.
struct Pose {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Pose move(double dx, double dy);
    // Turns by `degrees` about (cx, cy); positive turns clockwise on screen.
    static Pose turn(double degrees, double cx, double cy);
    // Stretches by (sx, sy) about (cx, cy).
    static Pose stretch(double sx, double sy, double cx, double cy);
    // `inner` first, then this.
    Pose operator*(const Pose& inner) const;
    Pt map(double x, double y) const;
    Pt map(Pt p) const { return map(p.first, p.second); }
};

// Draws a part's outline, filled, in any opaque colour: the part's mask.
using Shape = std::function<void(Canvas&)>;

Shape ellipse(const Pose& pose, double cx, double cy, double rx, double ry);
Shape polygon(const Pose& pose, std::vector<Pt> points);
Shape box(const Pose& pose, double x0, double y0, double x1, double y1);
// A tapered rod with round ends, radius r0 at (x0, y0) and r1 at (x1, y1).
Shape limb(const Pose& pose, double x0, double y0, double x1, double y1, double r0, double r1);
Shape both(Shape first, Shape second);
// Only where both shapes cover.
Shape within(Shape shape, Shape limit);

struct Finish {
    double bevel = 4;          // px over which the edges round off
    int shift = 0;             // shades darker (-) or lighter (+): parts further from the eye
    bool contour = true;       // a dark line where the part overlaps what lies behind it
    Rgba contourColour = pal::ink;
};

class Figure {
public:
    Figure(int width, int height) : canvas_(width, height) {}

    void add(const Shape& shape, const Ramp& ramp, Finish finish = {});
    Canvas& canvas() { return canvas_; }
    // The figure with its 1-px dark silhouette.
    Canvas done() const;

private:
    Canvas canvas_;
};

// A cloud of round puffs (centre x, centre y, radius), each lit on its own; lower puffs lie in
// front, with a soft seam in the ramp's darkest shade where they overlap.
struct Puff {
    double x, y, r;
};
void cloud(Figure& f, std::vector<Puff> puffs, const Ramp& ramp);

// Small hand-placed details.
void rivet(Canvas& c, int x, int y, const Ramp& ramp);
// A star-shaped spark of the given size (1..3).
void spark(Canvas& c, int x, int y, int size);
// A dark line along a seam between armour plates, with a lit lip below it.
void seam(Canvas& c, int x0, int y0, int x1, int y1, const Ramp& ramp);
// Puts a checkerboard of holes in everything opaque, for thinning smoke and steam:
// `keep` of 4 pixels survive in each 2 x 2 block (0..4).
void thin(Canvas& c, int keep, int phase = 0);

// Throws unless the cell's outermost rows and columns are clear, so that nothing shows as a
// stray line at the frame's edge or bleeds into the next cell.
void requireClearRim(const Canvas& cell, const char* what);
// The single picture, checked as above.
Canvas framed(Canvas picture, const char* what);

// Blits one drawn cell into a strip at cell (column, row).
void placeCell(Canvas& strip, const Canvas& cell, int cellWidth, int cellHeight, int column, int row = 0);

}  // namespace enemy
