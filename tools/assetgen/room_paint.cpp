/*
 * Drawing helpers that only ever write colours from fixed ramps, choosing between neighbouring
 * entries with a 4 x 4 ordered-dither threshold. bayer and pick turn a fractional level into a
 * per-pixel choice, and Noise supplies a seeded smooth field that paintShape uses to texture
 * faces. shade moves a colour along the first light chain that contains it, and light,
 * lightPolygon, shadeRect, cloud, stars and floorDepth all brighten or darken through it, so
 * colours outside every chain pass through unchanged. The only shared state is the chain table,
 * built once and only read afterwards; each routine otherwise works on the canvas it is given.
 */
#include "room_paint.h"

#include <algorithm>
#include <cmath>

#include "rng.h"

namespace room {

namespace {

// Light and shadow move a colour along the ramp it belongs to; a colour found in several
// ramps follows the first one listed.
const std::vector<Ramp>& lightChains() {
    using namespace pal;
    // Function-local static, so the table is built on the first call and every later call reuses
    // it; the order of the chains decides which one a colour belongs to when it appears in
    // several, such as ochre3 and white.
    static const std::vector<Ramp> chains = {
        {ink, night, dusk0, dusk1, dusk2, dusk3, white},
        {gun0, gun1, gun2, gun3, white},
        {steel0, steel1, steel2, steel3, glow, white},
        {rust0, rust1, rust2, rust3, ochre3, white},
        {ochre0, ochre1, ochre2, ochre3, white},
        {toxic0, toxic1, toxic2, ochre3, white},
        {red0, red1, red2, rust3, ochre3, white},
        {yellow, ochre3, white},
    };
    return chains;
}

// Smoothstep: 0 at 0, 1 at 1, zero slope at both ends, so interpolated noise has no visible
// creases at lattice lines.
double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double bayer(int x, int y) {
    // Holds each of 0..15 exactly once, so (m + 0.5) / 16 gives sixteen distinct thresholds from
    // 1/32 to 31/32, repeating every 4 pixels in x and y.
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

// Example: a 5-colour ramp at t = 0.6 gives pos 2.4, i = 2, f = 0.4; the six cells whose threshold
// is below 0.4 take ramp[3], and the other ten take ramp[2]. At t = 1, pos = n - 1 and f = 0, so
// the last colour is used pure.
Rgba pick(const Ramp& ramp, double t, int x, int y) {
    const int n = static_cast<int>(ramp.size());
    double pos = std::clamp(t, 0.0, 1.0) * (n - 1);
    int i = std::min(static_cast<int>(pos), n - 1);
    double f = pos - i;
    return (i + 1 < n && f > bayer(x, y)) ? ramp[i + 1] : ramp[i];
}

double Noise::lattice(int x, int y) const {
    // Hashes the seed and both integer coordinates into 32 bits, then keeps the low 24 bits and
    // divides by their maximum, so the result lies in [0, 1] and the same seed and point always
    // give the same value.
    uint32_t h = seed_ * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double Noise::value(double x, double y) const {
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    double fx = smooth(x - ix), fy = smooth(y - iy);
    double a = lattice(ix, iy), b = lattice(ix + 1, iy);
    double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    // Bilinear blend of the four surrounding lattice values with smoothstep weights; at integer
    // coordinates it returns the lattice value itself, and the result never leaves the range of
    // the four corners.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double Noise::fbm(double x, double y, int octaves) const {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * value(x, y);
        norm += amp;
        amp *= 0.5;
        x = x * 2 + 17.3;
        y = y * 2 + 9.1;
    }
    return sum / norm;
}

void verticalRamp(Canvas& c, int x0, int y0, int x1, int y1, const Ramp& ramp, double t0, double t1) {
    for (int y = y0; y <= y1; ++y) {
        // The y1 == y0 case avoids dividing by zero for a single row. Example: rows 0..204 from
        // 0.0 to 0.95 put row 102 at level 0.475.
        double t = y1 == y0 ? t0 : t0 + (t1 - t0) * (y - y0) / double(y1 - y0);
        for (int x = x0; x <= x1; ++x) c.set(x, y, pick(ramp, t, x, y));
    }
}

// Colours are matched on RGB only, and the input alpha is carried over. A transparent pixel, zero
// steps or a colour found in no chain returns the input as it is.
Rgba shade(Rgba c, int steps) {
    if (c.a == 0 || steps == 0) return c;
    for (const Ramp& chain : lightChains()) {
        for (size_t i = 0; i < chain.size(); ++i) {
            if (!(chain[i].r == c.r && chain[i].g == c.g && chain[i].b == c.b)) continue;
            // Clamped to the chain's ends: red1 (index 1) lightened by 3 lands on ochre3 (index
            // 4), while lightening it by 10 stops at white.
            int j = std::clamp(static_cast<int>(i) + steps, 0, static_cast<int>(chain.size()) - 1);
            Rgba out = chain[j];
            out.a = c.a;
            return out;
        }
    }
    return c;
}

// Zero or negative radii and zero steps return before any pixel is touched.
void light(Canvas& c, int cx, int cy, int rx, int ry, int steps, double strength) {
    if (rx <= 0 || ry <= 0 || steps == 0) return;
    const int dir = steps > 0 ? 1 : -1;
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            if (!c.inside(x, y)) continue;
            double dx = (x - cx) / double(rx), dy = (y - cy) / double(ry);
            double d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0) continue;
            // Each shade of light covers a smaller disc than the one below it.
            double amount = (1.0 - d) * std::abs(steps) * strength;
            int n = static_cast<int>(amount);
            if (amount - n > bayer(x, y)) ++n;
            if (n > 0) c.set(x, y, shade(c.get(x, y), dir * n));
        }
}

namespace {

// Mapped colours keep their own alpha; any colour not in the table is lightened one step instead.
Rgba warm(Rgba c) {
    using namespace pal;
    const std::pair<Rgba, Rgba> map[] = {{ink, gun0}, {night, ochre0}, {gun0, ochre0}, {gun1, ochre1}, {gun2, ochre2},
                                         {gun3, ochre3}, {dusk0, ochre0}, {dusk1, ochre1}, {rust1, rust2}};
    for (auto [from, to] : map)
        if (from.r == c.r && from.g == c.g && from.b == c.b) return {to.r, to.g, to.b, c.a};
    return shade(c, 1);
}

}  // namespace

void warmLight(Canvas& c, int cx, int cy, int rx, int ry, double strength) {
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            if (!c.inside(x, y)) continue;
            double dx = (x - cx) / double(rx), dy = (y - cy) / double(ry);
            double d = std::sqrt(dx * dx + dy * dy);
            // The chance of warming a pixel falls linearly from strength at the centre to zero at
            // the rim, and each warmed pixel is warmed exactly once.
            if (d < 1.0 && (1.0 - d) * strength > bayer(x, y)) c.set(x, y, warm(c.get(x, y)));
        }
}

void tintLight(Canvas& c, int cx, int cy, int rx, int ry, const Ramp& ramp, double strength) {
    // Weighted brightness, used only to compare ramp entries with the pixel; the walk below
    // assumes the ramp runs dark to light.
    auto luma = [](Rgba p) { return 0.3 * p.r + 0.59 * p.g + 0.11 * p.b; };
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            if (!c.inside(x, y)) continue;
            double dx = (x - cx) / double(rx), dy = (y - cy) / double(ry);
            double d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1.0 || (1.0 - d) * strength <= bayer(x, y)) continue;
            Rgba p = c.get(x, y);
            if (p.a == 0) continue;
            size_t i = 0;
            while (i + 1 < ramp.size() && luma(ramp[i]) < luma(p) - 4) ++i;
            // One step brighter only near the centre: with strength 1.2 at d = 0.3 the level is
            // 0.84, which beats 0.5 + half a threshold wherever that threshold is below 0.68.
            if ((1.0 - d) * strength > 0.5 + bayer(x + 1, y) * 0.5 && i + 1 < ramp.size()) ++i;
            c.set(x, y, {ramp[i].r, ramp[i].g, ramp[i].b, p.a});
        }
}

void lightPolygon(Canvas& c, const Points& poly, int steps, double strength, std::pair<int, int> fadeFrom,
                  double fadeLength) {
    // The polygon is rasterised into a full-size mask, and every canvas pixel is then tested
    // against it. Pixels farther than fadeLength from fadeFrom get amount 0 and stay as they are.
    Canvas mask(c.width(), c.height());
    mask.fillPolygon(poly, pal::white);
    const int dir = steps > 0 ? 1 : -1;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (mask.get(x, y).a == 0) continue;
            double d = std::hypot(x - fadeFrom.first, y - fadeFrom.second) / fadeLength;
            double amount = std::max(0.0, 1.0 - d) * std::abs(steps) * strength;
            int n = static_cast<int>(amount);
            if (amount - n > bayer(x, y)) ++n;
            if (n > 0) c.set(x, y, shade(c.get(x, y), dir * n));
        }
}

void shadeRect(Canvas& c, int x0, int y0, int x1, int y1, int steps) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (c.inside(x, y)) c.set(x, y, shade(c.get(x, y), steps));
}

void bevelBox(Canvas& c, int x0, int y0, int x1, int y1, Rgba face, Rgba lit, Rgba dark) {
    c.fillRect(x0, y0, x1, y1, face);
    c.fillRect(x0, y0, x1, y0, lit);
    c.fillRect(x0, y0, x0, y1, lit);
    // The dark edges start one pixel in from x0 and y0, so the bottom-left and top-right corners
    // keep the lit colour.
    c.fillRect(x0 + 1, y1, x1, y1, dark);
    c.fillRect(x1, y0 + 1, x1, y1, dark);
}

void pipeH(Canvas& c, int x0, int x1, int yTop, int thickness, const Ramp& ramp) {
    for (int i = 0; i < thickness; ++i) {
        // Brightest a quarter of the way down, where the light from above meets the curve.
        double t = 1.0 - std::abs((i + 0.5) / thickness - 0.3) / 0.7;
        for (int x = x0; x <= x1; ++x) c.set(x, yTop + i, pick(ramp, t, x, yTop + i));
    }
    c.fillRect(x0, yTop + thickness, x1, yTop + thickness, pal::ink);
}

void pipeV(Canvas& c, int xLeft, int y0, int y1, int thickness, const Ramp& ramp) {
    for (int i = 0; i < thickness; ++i) {
        double t = 1.0 - std::abs((i + 0.5) / thickness - 0.3) / 0.7;
        for (int y = y0; y <= y1; ++y) c.set(xLeft + i, y, pick(ramp, t, xLeft + i, y));
    }
    // As in pipeH but across columns, with the ink line on the right.
    c.fillRect(xLeft + thickness, y0, xLeft + thickness, y1, pal::ink);
}

void paintShape(Canvas& c, const Canvas& mask, int dx, int dy, const ShapeStyle& style) {
    const Ramp& r = style.ramp;
    const int n = static_cast<int>(r.size());
    // The first and last colours are kept for the rims, so faces use only the middle entries; this
    // is why the style needs at least three colours.
    const Ramp faces(r.begin() + 1, r.end() - 1);
    Noise noise(style.seed);
    auto in = [&](int x, int y) { return mask.get(x, y).a != 0; };
    // The scan reaches one pixel past every side of the mask, so the outline can ring a shape that
    // touches the mask's border.
    for (int y = -1; y <= mask.height(); ++y)
        for (int x = -1; x <= mask.width(); ++x) {
            if (!in(x, y)) {
                bool edge = in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1);
                if (edge && style.outline.a != 0) c.set(dx + x, dy + y, style.outline);
                continue;
            }
            Rgba col;
            // The upper-left test comes first, so a part only one pixel wide takes the light
            // colour rather than the dark one.
            if (!in(x - 1, y) || !in(x, y - 1)) col = r[n - 1];
            else if (!in(x + 1, y) || !in(x, y + 1)) col = r[0];
            else {
                // Level stays within 0.5 plus or minus the texture amount: texture 0.3 keeps faces
                // between levels 0.2 and 0.8. Dithering uses canvas coordinates, so the pattern
                // lines up with the rest of the picture.
                double t = 0.5 + style.texture * (noise.fbm(x / style.scale, y / style.scale, 3) - 0.5) * 2;
                col = pick(faces, t, dx + x, dy + y);
            }
            c.set(dx + x, dy + y, col);
        }
}

void cloud(Canvas& c, const Canvas& mask, int dx, int dy) {
    for (int x = 0; x < mask.width(); ++x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < mask.height(); ++y)
            if (mask.get(x, y).a) {
                if (top < 0) top = y;
                bottom = y;
            }
        if (top < 0) continue;
        for (int y = top; y <= bottom; ++y) {
            if (!mask.get(x, y).a) continue;
            double f = bottom == top ? 0.0 : (y - top) / double(bottom - top);
            int px = dx + x, py = dy + y;
            int steps = 0;
            // The top row gains two shades, the upper part one, and the part near the bottom loses
            // one. The dithered thresholds near 0.45 to 0.70 and 0.75 to 0.95 give those bands
            // ragged boundaries.
            if (y == top) steps = 2;
            else if (f < 0.45 + 0.25 * bayer(px, py)) steps = 1;
            else if (f > 0.75 + 0.2 * bayer(px, py)) steps = -1;
            Rgba out = shade(c.get(px, py), steps);
            if (out == pal::white) out = shade(c.get(px, py), 1);  // a rim, not a glare
            c.set(px, py, out);
        }
    }
}

std::vector<std::pair<double, double>> bezier(std::pair<double, double> p0, std::pair<double, double> p1,
                                              std::pair<double, double> p2, std::pair<double, double> p3) {
    double length = std::hypot(p1.first - p0.first, p1.second - p0.second) +
                    std::hypot(p2.first - p1.first, p2.second - p1.second) +
                    std::hypot(p3.first - p2.first, p3.second - p2.second);
    // Length of the control polygon, which is never shorter than the curve, sets the sample count,
    // with at least 2 steps; the result holds steps + 1 points, including both ends.
    int steps = std::max(2, static_cast<int>(length));
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i <= steps; ++i) {
        double t = i / double(steps), u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, d = t * t * t;
        out.push_back({a * p0.first + b * p1.first + cc * p2.first + d * p3.first,
                       a * p0.second + b * p1.second + cc * p2.second + d * p3.second});
    }
    return out;
}

void tube(Canvas& c, const std::vector<std::pair<double, double>>& path, double r0, double r1, const Ramp& ramp,
          Rgba outline) {
    if (path.empty()) return;
    const size_t n = path.size();
    // Radius goes linearly by point index; a one-point path uses r0.
    auto radius = [&](size_t i) { return r0 + (r1 - r0) * (n > 1 ? i / double(n - 1) : 0.0); };
    auto disc = [&](double x, double y, double r, Rgba col) {
        int ir = static_cast<int>(std::ceil(r));
        for (int dy = -ir; dy <= ir; ++dy)
            for (int dx = -ir; dx <= ir; ++dx)
                if (dx * dx + dy * dy <= r * r + 0.3) c.set(static_cast<int>(std::lround(x)) + dx, static_cast<int>(std::lround(y)) + dy, col);
    };
    // Outline, body, then the lit upper-left side, each pass over the whole length.
    if (outline.a != 0)
        for (size_t i = 0; i < n; ++i) disc(path[i].first, path[i].second, radius(i) + 1, outline);
    // The passes overwrite one another in order, so the body covers the outline's inside and each
    // highlight sits on the body; ramp needs at least three entries.
    for (size_t i = 0; i < n; ++i) disc(path[i].first, path[i].second, radius(i), ramp[0]);
    for (size_t i = 0; i < n; ++i) {
        double r = radius(i);
        disc(path[i].first - r * 0.25, path[i].second - r * 0.25, r * 0.6, ramp[1]);
    }
    for (size_t i = 0; i < n; ++i) {
        double r = radius(i);
        // The small bright core is drawn only where the radius is at least 1.5, so thin tubes get
        // two tones.
        if (r >= 1.5) disc(path[i].first - r * 0.45, path[i].second - r * 0.45, r * 0.22, ramp[2]);
    }
}

void rivet(Canvas& c, int x, int y, Rgba lit, Rgba dark) {
    c.set(x, y, lit);
    c.set(x + 1, y + 1, dark);
}

void hazardStripes(Canvas& c, int x0, int y0, int x1, int y1, int period) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            c.set(x, y, ((x + y) / period) % 2 == 0 ? pal::yellow : pal::ink);
}

void stars(Canvas& c, int x0, int y0, int x1, int y1, int count, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        int x = rng.integer(x0, x1), y = rng.integer(y0, y1);
        int kind = rng.integer(0, 9);
        if (kind < 6) {
            // The most common kind brightens the pixel already there by two shades and does not
            // paint a fixed colour.
            c.set(x, y, shade(c.get(x, y), 2));
        } else if (kind < 9) {
            c.set(x, y, pal::steel3);
        } else {
            c.set(x, y, pal::white);
            for (auto [dx, dy] : Points{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.set(x + dx, y + dy, pal::steel2);
        }
    }
}

void sprinkle(Canvas& c, int x0, int y0, int x1, int y1, Rgba colour, double density, uint32_t seed) {
    Rng rng(seed);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (rng.uniform() < density) c.set(x, y, colour);
}

void floorDepth(Canvas& c, int x0, int x1, int y0, int y1, double density, uint32_t seed) {
    Rng rng(seed);
    // At least 1, so depthAt never divides by zero for a one-row band; depthAt gives 0 at the back
    // row and 1 at the front.
    const int span = std::max(1, y1 - y0);
    auto depthAt = [&](int y) { return std::clamp((y - y0) / double(span), 0.0, 1.0); };
    // Cracks: jagged lines wandering mostly sideways (the floor is foreshortened), a dark seam
    // with its lower lip catching the light, now and then a branch.
    const int cracks = static_cast<int>((x1 - x0) / 22.0 * density);
    for (int i = 0; i < cracks; ++i) {
        // The square root of a uniform draw favours values near 1, so more starts fall towards the
        // front rows.
        double x = rng.integer(x0, x1), y = y0 + span * std::sqrt(rng.uniform());
        const double t = depthAt(static_cast<int>(y));
        const int length = static_cast<int>(6 + 34 * t * rng.range(0.6, 1.2));
        double dir = rng.uniform() < 0.5 ? -1 : 1, slope = rng.range(-0.35, 0.35);
        for (int k = 0; k < length; ++k) {
            x += dir;
            y += slope + rng.range(-0.6, 0.6);
            if (rng.uniform() < 0.12) slope = rng.range(-0.4, 0.4);
            const int px = static_cast<int>(x), py = static_cast<int>(y);
            // A crack ends where it leaves the canvas or the band, or reaches a transparent pixel.
            if (!c.inside(px, py) || py < y0 || py > y1 || c.get(px, py).a == 0) break;
            c.set(px, py, shade(c.get(px, py), -3));
            if (t > 0.45 && k % 3 != 0 && c.inside(px, py + 1)) c.set(px, py + 1, shade(c.get(px, py + 1), -1));
            // Two rows below the seam is lightened as its lit lip; the row between is darkened
            // only deeper than 0.45 and on two of every three steps.
            if (c.inside(px, py + 2) && py + 2 <= y1) c.set(px, py + 2, shade(c.get(px, py + 2), 1));
            if (k > 4 && rng.uniform() < 0.05) {  // a short branch
                double bx = x, by = y;
                for (int b = 0; b < length / 4; ++b) {
                    // A branch heads opposite to the crack's current slope, so it splits away from
                    // the main line.
                    bx += dir * 0.6, by += (slope > 0 ? -0.7 : 0.7);
                    const int qx = static_cast<int>(bx), qy = static_cast<int>(by);
                    if (!c.inside(qx, qy) || qy < y0 || qy > y1 || c.get(qx, qy).a == 0) break;
                    c.set(qx, qy, shade(c.get(qx, qy), -2));
                }
            }
        }
    }
    // Stones: flattened by the view, lit on top, a shadow to the lower right.
    const int stones = static_cast<int>((x1 - x0) / 9.0 * density);
    for (int i = 0; i < stones; ++i) {
        const int sx = rng.integer(x0, x1), sy = y0 + static_cast<int>(span * std::sqrt(rng.uniform()));
        const double t = depthAt(sy);
        // At the back t = 0 gives rx 1; at the front rx reaches up to 4 with ry = 4 * 3 / 5 = 2,
        // so stones look flattened.
        const int rx = 1 + static_cast<int>(t * rng.range(1.0, 3.6)), ry = std::max(1, rx * 3 / 5);
        // Every stone shade comes from the colour under its centre, not from each pixel it covers.
        const Rgba base = c.get(sx, sy);
        if (base.a == 0) continue;
        for (int y = -ry - 1; y <= ry + 2; ++y)
            for (int x = -rx - 1; x <= rx + 3; ++x) {
                const double dx = x / (rx + 0.5), dy = y / (ry + 0.5);
                const double sdx = (x - 2) / (rx + 0.5), sdy = (y - 1) / (ry + 0.5);
                const int px = sx + x, py = sy + y;
                if (!c.inside(px, py) || py > y1 || c.get(px, py).a == 0) continue;
                if (dx * dx + dy * dy <= 1.0) {
                    const bool top = dy < -0.2 && dx < 0.4, edge = dx * dx + dy * dy > 0.55 && dy > 0.2;
                    c.set(px, py, edge ? shade(base, -3) : top ? shade(base, 2) : shade(base, 1));
                } else if (sdx * sdx + sdy * sdy <= 1.0 && dy > -0.2) {
                    c.set(px, py, shade(c.get(px, py), -1));
                }
            }
    }
}

}  // namespace room
