/*
 * Turns the header's posed shapes into shaded pixels. Each Shape paints an opaque mask into a
 * blank canvas of the figure's size. Figure::add reads that mask, estimates a surface tilt at each
 * pixel from how close it lies to the mask's edges, lights it, and writes one of the ramp's four
 * shades over whatever the figure already holds. Because each add paints over earlier parts, parts
 * must be added back to front. done() then adds the dark silhouette, and the rim checks and
 * placeCell assemble the finished cells.
 */
#include "enemy_paint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace enemy {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Colour that every Shape paints its mask in; only its alpha matters, because masks are read
// through opaque().
constexpr Rgba kMask{255, 255, 255, 255};

// Light from the upper left and a little in front.
constexpr double kLx = -0.52, kLy = -0.62, kLz = 0.59;
// Light values at which the shade steps up, and the width of the dithered band around each.
constexpr double kSteps[3] = {0.14, 0.45, 0.80};
constexpr double kDitherBand = 0.035;

// Alpha above 127 counts as covered; this test is used for masks, for the canvas in contour and
// seam tests, and in within.
bool opaque(const Canvas& c, int x, int y) { return c.get(x, y).a > 127; }

// Distance from (x, y) to the mask's edge going in direction (sx, sy), capped at `cap`.
double reach(const Canvas& mask, int x, int y, int sx, int sy, int cap) {
    // Counts the covered pixels passed before the first uncovered one. For example, a pixel two
    // inside the right edge finds t=1 and t=2 covered and t=3 clear, so it returns 2.
    for (int t = 1; t <= cap; ++t)
        if (!opaque(mask, x + sx * t, y + sy * t)) return t - 1;
    return cap;
}

// Counts how many of the three steps the light clears, giving 0..3. Within 0.035 of a step, a
// checkerboard decides: light 0.47 clears 0.14, and it passes 0.45 only where x+y is odd, so it
// gives 1 or 2.
int shadeIndex(double light, int x, int y) {
    int index = 0;
    for (double step : kSteps) {
        if (light > step + kDitherBand) ++index;
        else if (light > step - kDitherBand && ((x + y) & 1)) ++index;
    }
    return index;
}

}  // namespace

Pose Pose::move(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }

// The translation keeps (cx, cy) fixed: mapping it gives co·cx − si·cy + cx − co·cx + si·cy = cx,
// and the same holds for y.
Pose Pose::turn(double degrees, double cx, double cy) {
    double r = degrees * kPi / 180.0, co = std::cos(r), si = std::sin(r);
    // Screen y points down, so a positive angle turns clockwise as seen.
    return {co, -si, si, co, cx - co * cx + si * cy, cy - si * cx - co * cy};
}

Pose Pose::stretch(double sx, double sy, double cx, double cy) { return {sx, 0, 0, sy, cx - sx * cx, cy - sy * cy}; }

// The product maps a point through `in` first and then through this pose, so body * turn applies
// the turn in body coordinates.
Pose Pose::operator*(const Pose& in) const {
    return {a * in.a + b * in.c, a * in.b + b * in.d, c * in.a + d * in.c, c * in.b + d * in.d,
            a * in.tx + b * in.ty + tx, c * in.tx + d * in.ty + ty};
}

Pt Pose::map(double x, double y) const { return {a * x + b * y + tx, c * x + d * y + ty}; }

Shape ellipse(const Pose& pose, double cx, double cy, double rx, double ry) {
    return [=](Canvas& m) {
        auto [x, y] = pose.map(cx, cy);
        // A stretched pose stretches the radii too (a turn leaves them as they are).
        int irx = static_cast<int>(std::lround(rx * std::hypot(pose.a, pose.c)));
        int iry = static_cast<int>(std::lround(ry * std::hypot(pose.b, pose.d)));
        m.fillEllipse(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), irx, iry, kMask);
        // Sets the centre pixel so that an ellipse whose radius rounds to zero still marks at
        // least that pixel.
        if (irx == 0 || iry == 0) m.set(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), kMask);
    };
}

Shape polygon(const Pose& pose, std::vector<Pt> points) {
    return [=](Canvas& m) {
        std::vector<std::pair<int, int>> mapped;
        for (const Pt& p : points) {
            auto [x, y] = pose.map(p);
            mapped.emplace_back(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        }
        m.fillPolygon(mapped, kMask);
    };
}

Shape box(const Pose& pose, double x0, double y0, double x1, double y1) {
    // Inclusive pixel bounds, so the far edges sit one pixel further out.
    return polygon(pose, {{x0, y0}, {x1 + 1, y0}, {x1 + 1, y1 + 1}, {x0, y1 + 1}});
}

Shape limb(const Pose& pose, double x0, double y0, double x1, double y1, double r0, double r1) {
    return [=](Canvas& m) {
        // The length is floored at 1e-6, so a limb whose two ends coincide divides by no zero;
        // (nx, ny) is the unit perpendicular used to widen the rod.
        double dx = x1 - x0, dy = y1 - y0, len = std::max(1e-6, std::hypot(dx, dy));
        double nx = -dy / len, ny = dx / len;
        polygon(pose, {{x0 + nx * r0, y0 + ny * r0}, {x1 + nx * r1, y1 + ny * r1},
                       {x1 - nx * r1, y1 - ny * r1}, {x0 - nx * r0, y0 - ny * r0}})(m);
        ellipse(pose, x0, y0, r0, r0)(m);
        ellipse(pose, x1, y1, r1, r1)(m);
    };
}

Shape both(Shape first, Shape second) {
    return [=](Canvas& m) {
        first(m);
        second(m);
    };
}

Shape within(Shape shape, Shape limit) {
    return [=](Canvas& m) {
        // Each shape gets its own full-size scratch canvas, and only pixels covered in both are
        // copied into m.
        Canvas a(m.width(), m.height()), b(m.width(), m.height());
        shape(a);
        limit(b);
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                if (opaque(a, x, y) && opaque(b, x, y)) m.set(x, y, kMask);
    };
}

void Figure::add(const Shape& shape, const Ramp& ramp, Finish finish) {
    Canvas mask(canvas_.width(), canvas_.height());
    shape(mask);
    const int cap = std::max(1, static_cast<int>(std::ceil(finish.bevel)));
    // Snapshot of the canvas before this part is painted, so the contour test sees what lies
    // behind and not pixels this part has just set.
    Canvas before = canvas_;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            if (!opaque(mask, x, y)) continue;
            // A side within `bevel` of the edge tilts the normal towards it. With bevel 4, an edge
            // pixel gives 1 − 0.5/4 = 0.875. A deep interior pixel gets a flat normal and light
            // 0.59, which is shade 2 before the shift.
            auto tilt = [&](double near) { return near < finish.bevel ? 1.0 - (near + 0.5) / finish.bevel : 0.0; };
            double nx = tilt(reach(mask, x, y, 1, 0, cap)) - tilt(reach(mask, x, y, -1, 0, cap));
            double ny = tilt(reach(mask, x, y, 0, 1, cap)) - tilt(reach(mask, x, y, 0, -1, cap));
            double len = std::hypot(nx, ny);
            // Capping the tilt at 0.95 keeps nz at 0.31 or more, so steep rims still take some
            // frontal light.
            if (len > 0.95) { nx *= 0.95 / len; ny *= 0.95 / len; }
            double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
            double light = nx * kLx + ny * kLy + nz * kLz;
            int index = std::clamp(shadeIndex(light, x, y) + finish.shift, 0, 3);
            Rgba colour = ramp.c[index];
            if (finish.contour) {
                // Where the part's rim lies over something already drawn, draw the seam between them.
                const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (auto& dir : dirs) {
                    int ox = x + dir[0], oy = y + dir[1];
                    // A rim pixel whose four-neighbour lies outside the mask but was already
                    // opaque takes the contour colour.
                    if (!opaque(mask, ox, oy) && opaque(before, ox, oy)) colour = finish.contourColour;
                }
            }
            canvas_.set(x, y, colour);
        }
}

void cloud(Figure& f, std::vector<Puff> puffs, const Ramp& ramp) {
    // Sorting by y upward means lower puffs are added later and so lie in front; stable_sort keeps
    // puffs of equal y in their given order.
    std::stable_sort(puffs.begin(), puffs.end(), [](const Puff& a, const Puff& b) { return a.y < b.y; });
    for (const Puff& p : puffs)
        f.add(ellipse({}, p.x, p.y, p.r, p.r * 0.9), ramp,
              {.bevel = std::max(2.0, p.r * 0.9), .contourColour = ramp.c[0]});
}

Canvas Figure::done() const {
    Canvas out = canvas_;
    out.outline(pal::ink);
    return out;
}

void rivet(Canvas& c, int x, int y, const Ramp& ramp) {
    // A single pixel pair: the brightest shade at the head and the darkest diagonally below-right
    // as its shadow.
    c.set(x, y, ramp.c[3]);
    c.set(x + 1, y + 1, ramp.c[0]);
}

void spark(Canvas& c, int x, int y, int size) {
    const Rgba hot = pal::white, warm = pal::yellow, edge = pal::rust3;
    c.set(x, y, hot);
    // Arms reach `size` pixels and end in the edge colour, so size 1 is a white centre with four
    // rust3 neighbours.
    for (int t = 1; t <= size; ++t) {
        Rgba col = t == size ? edge : warm;
        c.set(x - t, y, col);
        c.set(x + t, y, col);
        c.set(x, y - t, col);
        c.set(x, y + t, col);
    }
    if (size >= 2) {
        c.set(x - 1, y - 1, warm);
        c.set(x + 1, y + 1, warm);
        c.set(x + 1, y - 1, edge);
        c.set(x - 1, y + 1, edge);
    }
}

void seam(Canvas& c, int x0, int y0, int x1, int y1, const Ramp& ramp) {
    Canvas line(c.width(), c.height());
    line.line(x0, y0, x1, y1, kMask);
    // Only pixels both on the line and already opaque take the dark shade, so a seam never marks
    // empty background. The lip below skips line pixels, clear pixels and the ink outline.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (!opaque(line, x, y) || !opaque(c, x, y)) continue;
            c.set(x, y, ramp.c[0]);
            if (!opaque(line, x, y + 1) && opaque(c, x, y + 1) && c.get(x, y + 1) != pal::ink)
                c.set(x, y + 1, ramp.c[3]);
        }
}

void thin(Canvas& c, int keep, int phase) {
    // Order in which the pixels of each 2 x 2 block disappear.
    static const int order[2][2] = {{0, 2}, {3, 1}};
    // A pixel is cleared when its rank in `order` is `keep` or more, so keep 4 clears nothing and
    // keep 0 clears everything. `phase` slides the pattern, by phase in y and by phase/2 in x.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (order[(y + phase) & 1][(x + phase / 2) & 1] >= keep) c.set(x, y, kClear);
}

Canvas framed(Canvas picture, const char* what) {
    requireClearRim(picture, what);
    return picture;
}

void requireClearRim(const Canvas& cell, const char* what) {
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            bool rim = x == 0 || y == 0 || x == cell.width() - 1 || y == cell.height() - 1;
            // Any nonzero alpha fails, not just opaque pixels; the scan is row by row, so the
            // message names the first such pixel from the top.
            if (rim && cell.get(x, y).a != 0)
                throw std::runtime_error(std::string(what) + ": drawn up to the frame's edge at (" +
                                         std::to_string(x) + ", " + std::to_string(y) + ")");
        }
}

void placeCell(Canvas& strip, const Canvas& cell, int cellWidth, int cellHeight, int column, int row) {
    // Only the top-left cellWidth by cellHeight region is checked and copied; column 2 of 129-wide
    // cells starts at x 258. The temporary string stays alive until the call returns.
    requireClearRim(cell.region(0, 0, cellWidth, cellHeight),
                    ("cell " + std::to_string(column) + "," + std::to_string(row)).c_str());
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x) strip.set(column * cellWidth + x, row * cellHeight + y, cell.get(x, y));
}

}  // namespace enemy
