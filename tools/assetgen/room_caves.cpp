// The Caves: a long cavern of crystals and dripping rock. Sickly daylight from the wastes
// comes in at the left end, the red glow of the monolith's sky at the right; the crystals
// light everything in between. The foreground hangs stalactites over the actors and leaves
// the fighting band clear.

#include <algorithm>
#include <cmath>

#include "catalog.h"
#include "rng.h"
#include "room_paint.h"

namespace {

using namespace room;
using namespace pal;

constexpr int W = 849, H = 300;
constexpr int kWallFoot = 212;  // where the back wall meets the cave floor

const Ramp kRock = {ink, night, dusk0, dusk1, dusk2};
const Ramp kBlueCrystal = {steel1, steel2, steel3, glow, white};
const Ramp kVioletCrystal = {dusk1, dusk2, dusk3, steel3, white};
constexpr int kRoofCrystals[] = {150, 420, 604};
const Ramp kBlueLight = {night, steel0, steel1, steel2};
const Ramp kVioletLight = {night, dusk0, dusk1, dusk2, dusk3};

double rockLevel(const Noise& n, int x, int y) {
    // Layered rock: broad blotches cut by slanting strata.
    double strata = std::sin((y + x * 0.12) / 5.0 + 3 * n.value(x / 40.0, y / 30.0));
    return n.fbm(x / 26.0, y / 14.0, 3) + 0.12 * strata;
}

void farDepths(Canvas& c) {
    // Chambers beyond chambers, a few crystals glinting far off.
    Noise n(0xFA7);
    for (int y = 0; y <= kWallFoot; ++y)
        for (int x = 0; x < W; ++x) {
            double t = 0.15 + 0.4 * (n.fbm(x / 50.0, y / 30.0, 3) - 0.3);
            c.set(x, y, pick({ink, night, dusk0}, t, x, y));
        }
    Rng rng(0x6A1);
    for (int i = 0; i < 60; ++i) {
        int x = rng.integer(0, W - 1), y = rng.integer(60, 200);
        c.set(x, y, i % 3 ? steel1 : dusk2);
        if (i % 5 == 0) c.set(x, y - 1, steel0);
    }
}

// The near wall, with openings into the depths behind it.
void backWall(Canvas& c) {
    Noise n(0xBA5);
    Noise holes(0x401);
    for (int y = 0; y <= kWallFoot; ++y)
        for (int x = 0; x < W; ++x) {
            // Openings are where a slow field dips low, mostly in the middle height.
            double band = std::sin(std::clamp((y - 40) / 150.0, 0.0, 1.0) * 3.14159);
            double open = holes.fbm(x / 70.0, y / 45.0, 3) * band;
            if (open > 0.42) continue;
            double t = 0.28 + 0.5 * (rockLevel(n, x, y) - 0.5) + (open > 0.38 ? 0.2 : 0) - (y > 150 ? (y - 150) * 0.003 : 0);
            c.set(x, y, pick(kRock, t, x, y));
        }
    // Rim light round the openings, from the crystals within.
    Canvas copy = c;
    for (int y = 1; y < kWallFoot; ++y)
        for (int x = 1; x < W - 1; ++x) {
            double band = std::sin(std::clamp((y - 40) / 150.0, 0.0, 1.0) * 3.14159);
            bool wall = holes.fbm(x / 70.0, y / 45.0, 3) * band <= 0.42;
            bool belowOpen = holes.fbm(x / 70.0, (y - 1) / 45.0, 3) * std::sin(std::clamp((y - 41) / 150.0, 0.0, 1.0) * 3.14159) > 0.42;
            if (wall && belowOpen) c.set(x, y, dusk2);
        }
}

void stalactite(Canvas& c, int x, int top, int len, int width, uint32_t seed, const Ramp& ramp, Rgba outline) {
    Canvas mask(width * 2 + 8, len + 4);
    Rng rng(seed);
    const int cx = width + 4;
    for (int y = 0; y < len; ++y) {
        double f = 1.0 - y / double(len);
        int half = static_cast<int>(width * std::pow(f, 0.8) + 0.5);
        int wob = static_cast<int>(std::sin(y / 6.0 + seed) * 1.2);
        mask.fillRect(cx - half + wob, y, cx + half + wob - (y % 5 == 0 ? 1 : 0), y, white);
    }
    paintShape(c, mask, x - cx, top, {ramp, outline, 0.35, 4, seed});
    (void)rng;
}

void stalagmite(Canvas& c, int x, int base, int len, int width, uint32_t seed) {
    Canvas mask(width * 2 + 8, len + 4);
    const int cx = width + 4;
    for (int y = 0; y < len; ++y) {
        double f = y / double(len);
        int half = static_cast<int>(width * std::pow(f, 0.7) + 0.5);
        mask.fillRect(cx - half, y, cx + half, y, white);
    }
    paintShape(c, mask, x - cx, base - len, {{ink, night, dusk0, dusk1, dusk2}, ink, 0.35, 4, seed});
}

// A prism of crystal from (x, y) pointing along `angle` (radians, 0 = up), lit on its left.
void crystal(Canvas& c, int x, int y, double angle, int length, int width, const Ramp& ramp) {
    double ux = std::sin(angle), uy = -std::cos(angle);  // along the crystal
    double vx = -uy, vy = ux;                            // across it
    auto at = [&](double along, double across) {
        return std::pair<int, int>{static_cast<int>(std::lround(x + ux * along + vx * across)),
                                   static_cast<int>(std::lround(y + uy * along + vy * across))};
    };
    const double w = width / 2.0, shoulder = length - width * 0.9;
    Points outline = {at(0, -w), at(shoulder, -w), at(length, 0), at(shoulder, w), at(0, w)};
    c.fillPolygon(outline, ink);
    Points lit = {at(0, -w + 1), at(shoulder, -w + 1), at(length - 1.5, 0), at(0, 0)};
    Points dark = {at(0, 0), at(length - 1.5, 0), at(shoulder, w - 1), at(0, w - 1)};
    bool leftLit = vx < 0.2;
    c.fillPolygon(lit, leftLit ? ramp[2] : ramp[1]);
    c.fillPolygon(dark, leftLit ? ramp[1] : ramp[0]);
    auto a = at(1, -w + 1.5), b = at(shoulder, -w + 1.5);
    c.line(a.first, a.second, b.first, b.second, ramp[3]);
    auto t = at(length - 2, 0);
    c.set(t.first, t.second, ramp[4]);
    auto m0 = at(2, 0), m1 = at(length - 2, 0);
    c.line(m0.first, m0.second, m1.first, m1.second, ramp[3]);
}

void crystalCluster(Canvas& c, int x, int y, int size, bool violet, uint32_t seed, double tilt = 0) {
    const Ramp& ramp = violet ? kVioletCrystal : kBlueCrystal;
    tintLight(c, x, y - size / 3, size * 3, size * 2, violet ? kVioletLight : kBlueLight, 1.3);
    Rng rng(seed);
    const int count = 4 + size / 6;
    for (int i = 0; i < count; ++i) {
        double angle = tilt + rng.range(-1.0, 1.0) * (i == 0 ? 0.1 : 0.9);
        int len = static_cast<int>(size * (i == 0 ? 1.0 : rng.range(0.4, 0.85)));
        int w = std::max(3, len / 3);
        crystal(c, x + rng.integer(-size / 4, size / 4), y, angle, len, w, ramp);
    }
    if (std::abs(tilt) < 1.6) c.fillEllipse(x, y + 1, size / 2, 2, night);  // its shadow on the floor
}

int ceilingBottom(int x) {
    static const Noise n(0xCE1);
    return 26 + static_cast<int>(22 * n.fbm(x / 40.0, 0.5, 3));
}

void ceiling(Canvas& c) {
    Noise n(0xCE1);
    for (int x = 0; x < W; ++x) {
        int bottom = ceilingBottom(x);
        for (int y = 0; y <= bottom; ++y) {
            double t = 0.3 + 0.5 * (rockLevel(n, x, y) - 0.5) + (y > bottom - 3 ? 0.2 : 0);
            c.set(x, y, pick(kRock, t, x, y));
        }
    }
    Rng rng(0x57A1);
    for (int x = 4; x < W; x += rng.integer(8, 30)) {
        // The roof's crystal clusters hang where no stalactite does.
        bool clear = true;
        for (int cx : kRoofCrystals) clear = clear && std::abs(x - cx) > 22;
        if (!clear) continue;
        int len = rng.integer(0, 3) == 0 ? rng.integer(36, 64) : rng.integer(8, 30);
        int top = 24 + static_cast<int>(18 * n.fbm(x / 40.0, 0.5, 3));
        stalactite(c, x, top, len, std::max(2, len / 7 + rng.integer(0, 2)), static_cast<uint32_t>(x), {ink, night, dusk0, dusk0, dusk1}, ink);
        if (rng.integer(0, 2) == 0) {  // water gathering at the tip, a drop on its way down
            c.set(x, top + len + 1, steel2);
            int fall = rng.integer(12, 60);
            c.set(x, top + len + fall, steel2);
            c.set(x, top + len + fall + 1, steel1);
        }
    }
}

void pool(Canvas& c, int x0, int x1) {
    // Still water at the foot of the wall, the crystals mirrored in it.
    for (int x = x0; x <= x1; ++x) {
        double u = (x - x0) / double(x1 - x0);
        int depth = static_cast<int>(6 * std::sin(u * 3.14159)) + 1;
        for (int y = kWallFoot - depth; y <= kWallFoot + 2; ++y) c.set(x, y, pick({ink, steel0, steel1}, 0.2 + (y - kWallFoot + depth) * 0.05, x, y));
    }
    for (int x = x0 + 6; x < x1 - 6; x += 9) c.fillRect(x, kWallFoot - 1, x + 3, kWallFoot - 1, steel2);
}

// The cave mouths: daylight from the wastes on the left, the red sky of the monolith on
// the right, each spilling its light over the rock round it.
void caveMouth(Canvas& c, bool right) {
    Noise n(right ? 0x3E1 : 0x3E0);
    const Ramp sky = right ? Ramp{red0, red1, red2, rust3} : Ramp{dusk1, toxic0, ochre1, ochre2};
    const Ramp spill = right ? Ramp{night, red0, rust1} : Ramp{night, toxic0, ochre0, ochre1};
    const int top = 84;
    // Light thrown in through the opening first, so the opening itself stays clean.
    tintLight(c, right ? W - 10 : 10, 170, 130, 100, spill, 1.2);
    tintLight(c, right ? W - 10 : 10, 236, 150, 46, spill, 1.0);
    for (int y = top; y <= kWallFoot; ++y) {
        double u = (y - top) / double(kWallFoot - top);
        // An arch: narrow at the top, widest near the floor, its edge broken by the rock.
        int depth = static_cast<int>(44 * std::sqrt(std::min(1.0, u * 2.2)) + 12 * (n.fbm(y / 6.0, 0.5, 3) - 0.5));
        int hills = kWallFoot - 10 - static_cast<int>(8 * n.fbm((right ? y : 0) / 9.0 + 3, 2.0, 2));
        for (int k = 0; k < depth; ++k) {
            int x = right ? W - 1 - k : k;
            Rgba col = pick(sky, 0.15 + u * 0.85, x, y);
            if (y > hills - static_cast<int>(6 * std::sin(k / 9.0))) col = right ? night : dusk0;
            c.set(x, y, col);
        }
        // The lit rim of the opening.
        int edge = right ? W - depth : depth - 1;
        if (depth > 0) {
            c.set(edge, y, right ? red1 : ochre1);
            c.set(right ? edge - 1 : edge + 1, y, ink);
        }
    }
}

void floor(Canvas& c) {
    Noise n(0xF100);
    for (int y = kWallFoot + 1; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double t = 0.4 + (y - kWallFoot) * 0.003 + 0.25 * (n.fbm(x / 24.0, y / 6.0, 3) - 0.5);
            c.set(x, y, pick({ink, night, dusk0, dusk1}, t, x, y));
        }
    // Flat slabs of rock with cracks between them, wider apart towards the front.
    Rng rng(0xC4A);
    for (double y = kWallFoot + 10, gap = 9; y < H; gap *= 1.3, y += gap) {
        for (int x = 0; x < W;) {
            int len = rng.integer(30, 90);
            int yy = static_cast<int>(y) + rng.integer(-2, 2);
            for (int k = 0; k < len && x + k < W; ++k) {
                int wy = yy + static_cast<int>(1.5 * std::sin((x + k) / 7.0));
                c.set(x + k, wy, ink);
                c.set(x + k, wy + 1, shade(c.get(x + k, wy + 1), 1));
            }
            x += len + rng.integer(10, 50);
        }
    }
    // Loose stones and hairline cracks, larger towards the front.
    floorDepth(c, 0, W - 1, kWallFoot + 4, H - 1, 0.6, 0xCA7E);
    // Puddles under the drips, holding a glint of crystal light.
    for (int i = 0; i < 9; ++i) {
        int px = rng.integer(30, W - 40), py = rng.integer(228, 292), rx = rng.integer(8, 20);
        c.fillEllipse(px, py, rx, 2 + rx / 8, ink);
        c.fillEllipse(px, py, rx - 1, 1 + rx / 8, steel0);
        c.fillRect(px - rx / 2, py - 1, px - rx / 2 + rx / 3, py - 1, steel2);
        c.set(px + rx / 3, py, glow);
    }
    // Pebbles.
    for (int i = 0; i < 240; ++i) {
        int x = rng.integer(0, W - 2), y = rng.integer(kWallFoot + 3, H - 2);
        c.set(x, y, dusk2);
        c.set(x + 1, y + 1, ink);
    }
    for (int y = kWallFoot + 1; y < kWallFoot + 6; ++y)
        for (int x = 0; x < W; ++x)
            if (bayer(x, y) < 1.0 - (y - kWallFoot) / 6.0) c.set(x, y, shade(c.get(x, y), -1));
}

Canvas drawCaves() {
    Canvas c(W, H, ink);
    farDepths(c);
    backWall(c);
    ceiling(c);
    // Columns where a stalactite has met its stalagmite.
    for (int x : {128, 452, 690}) {
        Canvas col(W, H);
        col.fillPolygon({{x - 26, -4}, {x + 28, -4}, {x + 12, 40}, {x + 5, 120}, {x + 7, 150}, {x + 16, kWallFoot},
                         {x - 16, kWallFoot}, {x - 6, 150}, {x - 4, 120}, {x - 10, 40}}, white);
        paintShape(c, col, 0, 0, {kRock, ink, 0.4, 5, static_cast<uint32_t>(x)});
    }
    pool(c, 240, 360);
    pool(c, 560, 640);
    Rng rng(0x57A6);
    for (int x = 20; x < W - 20; x += rng.integer(40, 90)) stalagmite(c, x, kWallFoot + 2, rng.integer(10, 26), rng.integer(4, 8), static_cast<uint32_t>(x));
    floor(c);
    // The crystals: clusters on the floor's back edge, on the wall and up in the roof.
    struct Cluster { int x, y, size; bool violet; double tilt; };
    const Cluster clusters[] = {
        {84, 212, 34, false, 0.0},  {196, 210, 48, false, 0.15}, {300, 124, 26, true, 1.3},  {372, 212, 32, true, -0.2},
        {520, 211, 52, false, 0.0}, {604, ceilingBottom(604) - 2, 22, false, 2.9}, {650, 212, 30, true, 0.3},
        {742, 210, 42, false, -0.1}, {150, ceilingBottom(150) - 2, 20, true, 3.0}, {420, ceilingBottom(420) - 2, 24, false, 3.1},
        {244, 212, 20, false, 0.4}, {452, 212, 18, true, 0.2},
    };
    uint32_t seed = 1;
    // The crystals' light on the cave floor in front of them.
    for (const Cluster& k : clusters)
        if (k.y > 200) tintLight(c, k.x, k.y + 16, k.size * 3, 22, k.violet ? kVioletLight : kBlueLight, 1.1);
    for (const Cluster& k : clusters) crystalCluster(c, k.x, k.y, k.size, k.violet, seed++, k.tilt);
    caveMouth(c, false);
    caveMouth(c, true);
    return c;
}

Canvas drawCavesForeground() {
    // Stalactites and the rock lip of the roof above the actors; low boulders at the very
    // bottom edge. Nothing reaches into the band where the fighting is.
    Canvas c(W, H);
    Noise n(0xF0C);
    for (int x = 0; x < W; ++x) {
        int bottom = 6 + static_cast<int>(12 * n.fbm(x / 30.0, 0.5, 3));
        for (int y = 0; y <= bottom; ++y) c.set(x, y, pick({ink, night, dusk0}, 0.3 + (y > bottom - 2 ? 0.4 : 0) + 0.2 * n.value(x / 5.0, y / 3.0), x, y));
    }
    Rng rng(0xF57);
    for (int x = 20; x < W; x += rng.integer(50, 110)) {
        int len = rng.integer(40, 78);
        stalactite(c, x, 8, len, rng.integer(8, 13), static_cast<uint32_t>(x * 7), {ink, ink, night, dusk0, steel0}, kClear);
        if (rng.integer(0, 1)) {
            c.set(x, 8 + len + 2, steel3);
            c.set(x, 8 + len + 3, steel2);
        }
    }
    for (int x : {150, 480, 720}) {
        Canvas rock(W, H);
        rock.fillEllipse(x, H + 4, 30, 10, white);
        rock.fillEllipse(x + 18, H + 2, 14, 7, white);
        paintShape(c, rock, 0, 0, {{ink, ink, night, dusk0, dusk1}, kClear, 0.4, 4, static_cast<uint32_t>(x)});
    }
    return c;
}

const RegisterPicture caves({"Gfx\\Rooms\\imgCaves.png", W, H, PngKind::Rgba, W, H, 1, 0, 0, drawCaves});
const RegisterPicture cavesFg({"Gfx\\Rooms\\imgCavesForeground.png", W, H, PngKind::Rgba, W, H, 1, 0, 0, drawCavesForeground});

}  // namespace
