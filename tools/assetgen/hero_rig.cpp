/*
 * Rasterises the robot's parts into a grid of texels and turns that grid into a canvas. Each Shape
 * reports a signed depth in a part's own frame, with u across the bone and v along it: positive
 * inside, growing towards the middle. Figure::paint maps pixels into that frame, marks the pixels
 * inside, darkens what lies just below and right of the part, and shades the part from a normal
 * built out of the depth and its bevel. light and streak stamp flat colours over the texels.
 * render then inks every edge and adds a rim light. Each call overwrites earlier texels, so the
 * order of the calls sets the layering.
 */
#include "hero_rig.h"

#include <algorithm>
#include <cmath>

#include "palette.h"

namespace hero {

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double degrees) { return degrees * kPi / 180.0; }

// Light from the upper left and a little in front of the picture.
constexpr double kLightX = -0.55, kLightY = -0.75, kLightZ = 0.95;
// Dividing by this length turns brightness into the cosine between the surface normal and the
// lamp.
const double kLightNorm = std::sqrt(kLightX * kLightX + kLightY * kLightY + kLightZ * kLightZ);

// Brightness thresholds between shades 0|1, 1|2 and 2|3; a flat face facing the viewer
// lands on the base shade (2). Close to a threshold the two shades alternate in a checker.
constexpr double kThreshold[3] = {-0.05, 0.47, 0.80};
constexpr double kDitherBand = 0.02;

// Counts the thresholds the brightness clears; within 0.02 of one, only pixels with odd x + y
// clear it. For example, 0.48 clears -0.05 outright and lies inside 0.47's band, so it gives a
// checker of levels 1 and 2.
int shadeFor(double brightness, int x, int y) {
    int level = 0;
    for (double t : kThreshold) {
        if (brightness > t + kDitherBand) ++level;
        else if (brightness > t - kDitherBand) level += (x + y) & 1;
    }
    return level;
}

// Projects p onto ab and clamps the projection to the segment; a segment of zero length measures
// the distance to a.
double segmentDistance(Vec p, Vec a, Vec b) {
    Vec ab = b - a, ap = p - a;
    double len2 = ab.x * ab.x + ab.y * ab.y;
    double t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0, 1.0) : 0.0;
    return length(p - (a + ab * t));
}

}  // namespace

double length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// along(0) is (0, 1), straight down the picture, and ahead(0) is (-1, 0), to the left; both are
// unit vectors and turn together. angleOf undoes along: atan2(sin d, cos d) gives d back.
Vec along(double degrees) { return {-std::sin(rad(degrees)), std::cos(rad(degrees))}; }
Vec ahead(double degrees) { return {-std::cos(rad(degrees)), -std::sin(rad(degrees))}; }
double angleOf(Vec v) { return std::atan2(-v.x, v.y) * 180.0 / kPi; }

// A bar runs from v0 to v1 along the bone, centred on u = shift; its half-width tapers from w0 to
// w1 and its corners are rounded by radius.
Shape Shape::bar(double v0, double v1, double w0, double w1, double radius, double shift) {
    Shape s;
    s.kind_ = Kind::Bar;
    s.a_ = v0, s.b_ = v1, s.c_ = w0, s.d_ = w1, s.radius_ = radius, s.shift_ = shift;
    return s;
}

Shape Shape::ellipse(double cu, double cv, double ru, double rv) {
    Shape s;
    s.kind_ = Kind::Ellipse;
    s.a_ = cu, s.b_ = cv, s.c_ = ru, s.d_ = rv;
    return s;
}

Shape Shape::polygon(std::vector<Vec> uvPoints) {
    Shape s;
    s.kind_ = Kind::Polygon;
    s.points_ = std::move(uvPoints);
    return s;
}

double Shape::depth(double u, double v) const {
    switch (kind_) {
    case Kind::Bar: {
        // A bar with no length keeps the half-width w0 all along.
        double t = b_ > a_ ? std::clamp((v - a_) / (b_ - a_), 0.0, 1.0) : 0.0;
        double across = c_ + (d_ - c_) * t - std::abs(u - shift_);
        double lengthwise = std::min(v - a_, b_ - v);
        // Near a corner the depth comes from a circle of the given radius. When across and
        // lengthwise are both 0, the depth is radius times (1 - sqrt 2), so the corner pixel drops
        // out. The -4 * radius limit keeps values far outside bounded.
        if (across < radius_ && lengthwise < radius_) {
            double ex = radius_ - std::max(across, -radius_ * 4), ey = radius_ - std::max(lengthwise, -radius_ * 4);
            return radius_ - std::sqrt(ex * ex + ey * ey);
        }
        return std::min(across, lengthwise);
    }
    case Kind::Ellipse: {
        // Distance from the centre, normalised and scaled by the smaller radius: the centre gives
        // min(ru, rv) and the rim gives 0.
        double nu = (u - a_) / c_, nv = (v - b_) / d_;
        return (1.0 - std::sqrt(nu * nu + nv * nv)) * std::min(c_, d_);
    }
    case Kind::Polygon: {
        bool inside = false;
        double nearest = 1e9;
        // Even-odd crossing test along +u, with the distance to the nearest edge as the magnitude.
        // j starts at the last point, so the closing edge counts too.
        for (size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
            Vec a = points_[i], b = points_[j];
            if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) inside = !inside;
            nearest = std::min(nearest, segmentDistance({u, v}, a, b));
        }
        return inside ? nearest : -nearest;
    }
    }
    return -1;
}

// A bound on how far from the bone's origin a point inside the shape can lie; paint scans only
// this far.
double Shape::reach() const {
    switch (kind_) {
    case Kind::Bar:
        return std::max(std::abs(a_), std::abs(b_)) + std::max(c_, d_) + std::abs(shift_);
    case Kind::Ellipse:
        return std::sqrt(a_ * a_ + b_ * b_) + std::max(c_, d_);
    case Kind::Polygon: {
        double r = 0;
        for (Vec p : points_) r = std::max(r, length(p));
        return r;
    }
    }
    return 0;
}

// Texels are stored row by row, width times height.
Figure::Figure(int width, int height, int originX, int originY, double scale)
    : width_(width), height_(height), originX_(originX), originY_(originY), scale_(scale),
      texels_(static_cast<size_t>(width) * height) {}

void Figure::paint(const Part& part) {
    // depthAt projects a point's offset from the bone origin onto front (u) and down (v).
    const Vec down = along(part.angle), front = ahead(part.angle);
    auto depthAt = [&](Vec p) {
        Vec d = p - part.origin;
        return part.shape.depth(d.x * front.x + d.y * front.y, d.x * down.x + d.y * down.y);
    };
    // Pixel centres, nudged off the half-pixel grid so that an edge lying exactly on it falls
    // the same way all along.
    auto centre = [&](int x, int y) {
        return Vec{(x - originX_ + 0.5 + 1e-3) / scale_, (y - originY_ + 0.5 + 1e-3) / scale_};
    };

    // Only the square around the bone that the shape can reach (plus the cast shadow).
    const int reach = static_cast<int>(std::ceil(part.shape.reach() * scale_)) + 3;
    const int cx = static_cast<int>(std::floor(part.origin.x * scale_)) + originX_;
    const int cy = static_cast<int>(std::floor(part.origin.y * scale_)) + originY_;
    const int x0 = std::max(0, cx - reach), x1 = std::min(width_ - 1, cx + reach);
    const int y0 = std::max(0, cy - reach), y1 = std::min(height_ - 1, cy + reach);

    // The mask spans the whole figure, so in() reads 0 outside the scanned square.
    std::vector<char> inside(texels_.size(), 0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) inside[y * width_ + x] = depthAt(centre(x, y)) > 0;
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_ && inside[y * width_ + x]; };

    // Runs before the part is written: filled, unedged, non-custom texels with the part one or two
    // pixels up-left of them lose one shade level.
    if (part.castsShadow)
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Texel& t = at(x, y);
                if (in(x, y) || !t.filled || t.edge || t.custom) continue;
                if (in(x - 1, y - 1) || in(x - 2, y - 2)) t.level = std::max(0, t.level - 1);
            }

    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!in(x, y)) continue;
            Texel& t = at(x, y);
            // Resets the texel so that colour, custom and level left by earlier parts do not
            // survive.
            t = Texel{};
            t.filled = true;
            t.ramp = part.ramp;
            // A texel is an edge if any four-neighbour lies outside this part, so each part keeps
            // its own outline over the others.
            t.edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);

            const Vec p = centre(x, y);
            const double depth = depthAt(p);
            // A central difference of depth, pointing outwards because depth falls towards the
            // rim.
            Vec out{depthAt(p - Vec{0.5, 0}) - depthAt(p + Vec{0.5, 0}),
                    depthAt(p - Vec{0, 0.5}) - depthAt(p + Vec{0, 0.5})};
            const double outLen = length(out);
            out = outLen > 1e-9 ? out * (1.0 / outLen) : Vec{};
            // Tilt is 0 at a depth of bevel or more and nears 0.97 at the rim. A flat face gives
            // brightness 0.95 / 1.33 ≈ 0.71, which lands on shade 2.
            const double tilt = std::clamp(1.0 - depth / part.bevel, 0.0, 0.97);
            const double nz = std::sqrt(1.0 - tilt * tilt);
            const double brightness =
                (out.x * tilt * kLightX + out.y * tilt * kLightY + nz * kLightZ) / kLightNorm;

            Paint paint;
            // The part's shift moves the level; the detail callback gets (u, v) and may change the
            // paint, so the level is clamped again.
            paint.level = std::clamp(shadeFor(brightness, x, y) + part.shift, 0, 3);
            if (part.detail) {
                Vec d = p - part.origin;
                part.detail(d.x * front.x + d.y * front.y, d.x * down.x + d.y * down.y, paint);
            }
            t.level = std::clamp(paint.level, 0, 3);
            if (paint.ramp) t.ramp = paint.ramp;
            t.custom = paint.custom;
            t.colour = paint.colour;
        }
}

// Rings run from the centre outwards: ring index = floor(t * n), capped at n - 1.
void Figure::light(Vec centre, double radius, const std::vector<Rgba>& rings) {
    const int n = static_cast<int>(rings.size());
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Vec p{(x - originX_ + 0.5) / scale_, (y - originY_ + 0.5) / scale_};
            double t = length(p - centre) / radius;
            if (t >= 1.0) continue;
            int ring = std::min(n - 1, static_cast<int>(t * n));
            // The texels become custom with no edge, so render draws the ring colour as it is.
            if (ring == n - 1 && ((x + y) & 1)) continue;  // the outer ring thins out
            Texel& texel = at(x, y);
            texel.filled = true;
            texel.edge = false;
            texel.custom = true;
            texel.colour = rings[ring];
        }
}

void Figure::streak(Vec head, Vec tail, Rgba colour) {
    const double len = length(tail - head);
    // Samples twice per scaled unit; when head equals tail, steps is 0 and one pixel is drawn.
    const int steps = static_cast<int>(std::ceil(len * 2 * scale_));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps ? double(i) / steps : 0.0;
        const Vec p = head + (tail - head) * t;
        const int x = static_cast<int>(std::floor(p.x * scale_)) + originX_;
        const int y = static_cast<int>(std::floor(p.y * scale_)) + originY_;
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        // The last 40% of the streak towards the tail is checkered away.
        if (t > 0.6 && ((x + y) & 1)) continue;
        Texel& texel = at(x, y);
        texel.filled = true;
        texel.edge = false;
        texel.custom = true;
        texel.colour = colour;
    }
}

Canvas Figure::render() const {
    // Anything off the canvas counts as open.
    auto open = [&](int x, int y) { return x < 0 || y < 0 || x >= width_ || y >= height_ || !at(x, y).filled; };
    Canvas c(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Texel& t = at(x, y);
            if (!t.filled) continue;
            // Non-custom texels take their ramp's shade at the stored level.
            Rgba colour = t.edge ? pal::ink : t.custom ? t.colour : t.ramp->shade[t.level];
            // A rim light just inside the silhouette's outline, on the side turned from the
            // lamp (a back light), and the top edges caught by the lamp itself.
            if (rimLight_ && !t.edge && !t.custom) {
                // A texel with an edge to its right and open space beyond gets the rim ramp's
                // brightest shade; otherwise, a texel under a top edge gets its own ramp's shade
                // 3.
                if (open(x + 2, y) && at(x + 1, y).edge) colour = rimLight_->shade[3];
                else if (open(x, y - 2) && at(x, y - 1).edge) colour = t.ramp->shade[std::max(t.level, 3)];
            }
            c.set(x, y, colour);
        }
    return c;
}

}  // namespace hero
