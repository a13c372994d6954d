// The Wastes: a long wasteland under a poisoned sky, walked from left to right. Power pylons
// march along it, and each stretch has its own wreck so the journey shows: a crashed car, the
// head of a giant robot, a poisoned pool, a tank, the ribs of a dead machine and a broken
// overpass before the rocks where the caves begin. The floor runs out at both ends.

#include <algorithm>
#include <cmath>

#include "catalog.h"
#include "rng.h"
#include "room_paint.h"

namespace {

using namespace room;
using namespace pal;

constexpr int W = 1382, H = 300;
constexpr int kHorizon = 172;  // where the far land meets the sky
constexpr int kDuneBase = 214;

using Point = std::pair<double, double>;

void sky(Canvas& c) {
    verticalRamp(c, 0, 0, W - 1, kHorizon + 10, {night, dusk0, dusk1, toxic0, ochre1, ochre2}, 0.0, 0.95);
    // A sick sun behind the haze.
    const int sx = 930, sy = 64;
    light(c, sx, sy, 90, 70, 2, 0.8);
    c.fillEllipse(sx, sy, 17, 17, ochre2);
    c.fillEllipse(sx - 1, sy - 1, 15, 15, ochre3);
    c.fillEllipse(sx - 3, sy - 3, 8, 8, white);
    // Long bands of poison cloud, lit from above.
    Rng rng(0x5C1);
    for (int i = 0; i < 34; ++i) {
        int x = rng.integer(-60, W), y = rng.integer(16, kHorizon - 30), len = rng.integer(60, 200);
        Canvas mask(len + 20, 14);
        for (int k = 0; k < 4; ++k) {
            int px = rng.integer(0, len * 2 / 3), w = rng.integer(len / 4, len / 2);
            mask.fillEllipse(px + w / 2, 7 + rng.integer(-1, 1), w / 2, rng.integer(2, 4), white);
        }
        cloud(c, mask, x, y - 7);
    }
}

void farLand(Canvas& c) {
    Noise n(0xFA2);
    // Mesas and the skyline of a dead city, pale in the haze.
    for (int x = 0; x < W; ++x) {
        double mesa = n.fbm(x / 90.0, 0.3, 3);
        int top = kHorizon - static_cast<int>(mesa > 0.55 ? 26 + 10 * n.value(x / 30.0, 2.0) : 10 * mesa);
        for (int y = top; y <= kDuneBase; ++y) c.set(x, y, y == top ? dusk3 : pick({dusk1, dusk2}, 0.75 - (y - top) * 0.04, x, y));
    }
    Rng rng(0xC17);
    for (int x = 380; x < 760;) {
        int w = rng.integer(8, 22), h = rng.integer(16, 56), top = kHorizon - h;
        bool broken = rng.integer(0, 2) == 0;
        c.fillRect(x, top, x + w - 1, kHorizon + 4, dusk1);
        if (broken) c.fillPolygon({{x, top}, {x + w, top}, {x + w, top + 6}, {x + w / 2, top + 2}}, dusk2);
        c.fillRect(x, top, x, kHorizon + 4, dusk2);
        for (int wy = top + 3; wy < kHorizon; wy += 5)
            for (int wx = x + 2; wx < x + w - 2; wx += 4) c.set(wx, wy, dusk0);
        x += w + rng.integer(2, 14);
    }
    // A smoking stack far off towards the caves.
    c.fillPolygon({{1210, kHorizon}, {1216, 110}, {1224, 110}, {1230, kHorizon}}, dusk1);
    c.fillRect(1214, 108, 1226, 111, dusk2);
    Canvas smoke(W, H);
    for (int i = 0; i < 12; ++i) smoke.fillEllipse(1220 + i * 10, 100 - i * 5, 5 + i, 4 + i / 2, white);
    paintShape(c, smoke, 0, 0, {{dusk1, toxic0, dusk2, dusk2, dusk3}, kClear, 0.4, 6, 0x5A0});
}

void dunes(Canvas& c) {
    // Two ranks of dunes between the far land and the road; the faces turned to the upper
    // left catch the light, the lee sides fall into shadow.
    Noise n(0xD0E5);
    for (int layer = 0; layer < 2; ++layer) {
        const double scale = layer ? 80.0 : 120.0, amp = layer ? 22.0 : 26.0;
        const int base = layer ? 198 : 186;
        auto height = [&](double x) { return amp * n.fbm(x / scale, layer * 4.0, 2); };
        for (int x = 0; x < W; ++x) {
            double h = height(x);
            double facing = (height(x + 4) - height(x - 4)) / 8.0;  // > 0: rising to the right
            int top = base - static_cast<int>(h);
            for (int y = top; y <= kDuneBase; ++y) {
                double t = (layer ? 0.6 : 0.48) + facing * 1.6 - (y - top) * (layer ? 0.02 : 0.03);
                Rgba col = pick({dusk0, dusk1, ochre0, ochre1, ochre2}, t, x, y);
                if (y == top) col = shade(col, 1);
                c.set(x, y, col);
            }
        }
    }
}

void pylon(Canvas& c, int x, int baseY, int h, int lean) {
    // Lattice tower: two legs, cross bracing, two arms with insulators.
    const int half = h / 6;
    auto at = [&](double fx, double fy) {  // fx -1..1 across, fy 0 (base) .. 1 (top)
        double w = half * (1 - fy * 0.75);
        return std::pair<int, int>{x + static_cast<int>(fx * w + lean * fy), baseY - static_cast<int>(fy * h)};
    };
    auto seg = [&](std::pair<int, int> a, std::pair<int, int> b, Rgba col) { c.line(a.first, a.second, b.first, b.second, col); };
    seg(at(-1, 0), at(-1, 1), gun1);
    seg(at(1, 0), at(1, 1), ink);
    seg(at(-1, 0), at(-1, 1), gun1);
    for (int i = 0; i < 7; ++i) {
        double f0 = i / 7.0, f1 = (i + 1) / 7.0;
        seg(at(-1, f0), at(1, f1), night);
        seg(at(1, f0), at(-1, f1), night);
        seg(at(-1, f1), at(1, f1), gun0);
    }
    for (double fy : {0.86, 1.0}) {
        auto a = at(0, fy);
        int arm = half * 2;
        c.fillRect(a.first - arm, a.second, a.first + arm, a.second + 1, night);
        c.fillRect(a.first - arm, a.second, a.first + arm, a.second, gun1);
        for (int s : {-1, 1}) {
            c.fillRect(a.first + s * arm - 1, a.second + 2, a.first + s * arm, a.second + 6, gun2);
            c.set(a.first + s * arm - 1, a.second + 3, white);
        }
    }
    c.line(at(0, 1).first, at(0, 1).second, at(0, 1).first, at(0, 1).second - 8, night);
    c.set(at(0, 1).first, at(0, 1).second - 9, red2);
}

void powerLine(Canvas& c, Point a, Point b, double sag) {
    for (int x = static_cast<int>(a.first); x <= static_cast<int>(b.first); ++x) {
        double t = (x - a.first) / (b.first - a.first);
        double y = a.second + (b.second - a.second) * t + sag * 4 * t * (1 - t);
        c.set(x, static_cast<int>(y), night);
    }
}

void carWreck(Canvas& c, int x, int baseY) {
    Canvas body(W, H);
    body.fillPolygon({{x, baseY}, {x + 4, baseY - 16}, {x + 26, baseY - 20}, {x + 38, baseY - 34}, {x + 76, baseY - 36},
                      {x + 92, baseY - 20}, {x + 118, baseY - 16}, {x + 120, baseY}}, white);
    paintShape(c, body, 0, 0, {{rust0, rust0, rust1, rust1, rust2}, ink, 0.6, 4, 0xCA2});
    // Broken windows, a rusted-through door, the empty wheel arch.
    c.fillPolygon({{x + 42, baseY - 31}, {x + 58, baseY - 32}, {x + 58, baseY - 21}, {x + 32, baseY - 20}}, ink);
    c.fillPolygon({{x + 63, baseY - 32}, {x + 74, baseY - 32}, {x + 86, baseY - 21}, {x + 63, baseY - 21}}, ink);
    c.line(x + 44, baseY - 30, x + 50, baseY - 24, dusk2);
    c.line(x + 66, baseY - 31, x + 70, baseY - 26, dusk2);
    c.line(x + 60, baseY - 19, x + 60, baseY - 2, rust0);
    c.fillEllipse(x + 26, baseY - 2, 11, 9, ink);
    c.fillEllipse(x + 96, baseY - 2, 11, 9, ink);
    c.fillEllipse(x + 96, baseY - 1, 7, 6, gun0);
    c.fillEllipse(x + 95, baseY - 2, 3, 3, gun2);
    c.set(x + 8, baseY - 12, ochre3);
    c.fillRect(x + 4, baseY - 12, x + 9, baseY - 10, ochre2);
    // Sand drifted up against its side.
    Canvas drift(W, H);
    drift.fillPolygon({{x - 14, baseY + 1}, {x + 6, baseY - 9}, {x + 30, baseY - 12}, {x + 58, baseY - 6}, {x + 80, baseY + 1}}, white);
    paintShape(c, drift, 0, 0, {{ochre0, ochre1, ochre1, ochre2}, kClear, 0.3, 5, 0xD21});
}

void robotHead(Canvas& c, int x, int baseY) {
    // The head of a giant robot, tipped on its side and half buried.
    Canvas dome(W, H);
    dome.fillEllipse(x + 66, baseY, 64, 52, white);
    dome.fillRect(x + 10, baseY - 20, x + 120, baseY, white);
    paintShape(c, dome, 0, 0, {{night, gun0, gun1, gun2, gun3}, ink, 0.5, 6, 0x4EAD});
    for (int i = 0; i < 5; ++i) {  // armour seams and rivets
        int sx = x + 20 + i * 24;
        c.line(sx, baseY - 40 + std::abs(i - 2) * 8, sx + 4, baseY, night);
        for (int y = baseY - 34 + std::abs(i - 2) * 8; y < baseY; y += 7) rivet(c, sx + 2, y, gun3, ink);
    }
    // One great eye, dark, a last red glint in it.
    c.fillEllipse(x + 80, baseY - 22, 17, 14, ink);
    c.fillEllipse(x + 80, baseY - 22, 14, 11, night);
    c.fillEllipse(x + 84, baseY - 20, 6, 5, red0);
    c.fillEllipse(x + 83, baseY - 21, 3, 2, red1);
    c.set(x + 82, baseY - 22, red2);
    c.fillRect(x + 60, baseY - 40, x + 100, baseY - 36, gun0);
    c.fillRect(x + 60, baseY - 40, x + 100, baseY - 40, gun2);
    // Bent antenna.
    c.line(x + 30, baseY - 40, x + 14, baseY - 70, gun1, 2);
    c.line(x + 14, baseY - 70, x + 4, baseY - 72, gun1, 2);
    c.fillEllipse(x + 3, baseY - 72, 3, 3, rust1);
    c.set(x + 2, baseY - 73, rust3);
    // Rust streaks down its face.
    Rng rng(0x4E);
    for (int i = 0; i < 24; ++i) {
        int sx = x + rng.integer(14, 118), sy = baseY - rng.integer(8, 46), len = rng.integer(3, 12);
        for (int k = 0; k < len; ++k)
            if (dome.get(sx, sy + k).a && bayer(sx, sy + k) < 0.9 - k / double(len)) c.set(sx, sy + k, k ? rust1 : rust2);
    }
}

void poisonPool(Canvas& c, int cx, int cy) {
    c.fillEllipse(cx, cy, 70, 9, ink);
    c.fillEllipse(cx, cy, 68, 8, toxic0);
    for (int y = cy - 8; y <= cy + 8; ++y)
        for (int x = cx - 68; x <= cx + 68; ++x)
            if (c.get(x, y) == toxic0 && std::sin(x / 5.0 + y * 1.7) > 0.6 && bayer(x, y) < 0.6) c.set(x, y, toxic1);
    c.fillEllipse(cx - 20, cy - 3, 20, 2, toxic1);
    c.fillRect(cx - 34, cy - 4, cx - 20, cy - 4, toxic2);
    c.fillRect(cx + 10, cy + 2, cx + 18, cy + 2, toxic2);
    light(c, cx, cy - 14, 90, 28, 1, 0.6);
    // Leaking barrels.
    const int bx[] = {cx - 86, cx - 72, cx + 60, cx + 74};
    for (int i = 0; i < 4; ++i) {
        int x = bx[i], base = cy + (i % 2 ? 6 : 2);
        bool lying = i == 2;
        if (lying) {
            c.fillRect(x - 1, base - 11, x + 17, base, ink);
            bevelBox(c, x, base - 10, x + 16, base - 1, rust1, rust2, rust0);
            c.fillRect(x + 5, base - 10, x + 6, base - 1, rust0);
            c.fillEllipse(x + 17, base - 5, 2, 5, toxic2);
            c.fillRect(x + 18, base - 1, x + 24, base, toxic1);
        } else {
            c.fillRect(x - 1, base - 17, x + 12, base, ink);
            bevelBox(c, x, base - 16, x + 11, base - 1, i == 0 ? rust1 : gun1, i == 0 ? rust2 : gun2, i == 0 ? rust0 : gun0);
            c.fillRect(x, base - 11, x + 11, base - 6, yellow);
            c.fillRect(x + 4, base - 10, x + 7, base - 7, ink);
            c.set(x + 5, base - 9, yellow);
        }
    }
}

void tank(Canvas& c, int x, int baseY) {
    Canvas hull(W, H);
    hull.fillPolygon({{x, baseY - 6}, {x + 12, baseY - 28}, {x + 128, baseY - 28}, {x + 140, baseY - 6}, {x + 134, baseY}, {x + 6, baseY}}, white);
    hull.fillEllipse(x + 70, baseY - 34, 30, 12, white);
    paintShape(c, hull, 0, 0, {{night, gun0, rust0, gun1, rust2}, ink, 0.45, 5, 0x7A2C});
    // Tracks and road wheels.
    c.fillRect(x + 6, baseY - 12, x + 134, baseY - 10, ink);
    for (int i = 0; i < 7; ++i) {
        int wx = x + 16 + i * 18;
        c.fillEllipse(wx, baseY - 5, 6, 5, ink);
        c.fillEllipse(wx, baseY - 5, 4, 4, gun1);
        c.set(wx - 1, baseY - 6, gun3);
    }
    // The gun, bent down into the sand.
    c.line(x + 42, baseY - 38, x + 4, baseY - 44, ink, 5);
    c.line(x + 42, baseY - 39, x + 4, baseY - 45, gun1, 2);
    c.line(x + 4, baseY - 44, x - 10, baseY - 30, ink, 5);
    c.line(x + 4, baseY - 45, x - 10, baseY - 31, gun1, 2);
    c.fillRect(x + 80, baseY - 46, x + 92, baseY - 44, gun1);
    c.fillRect(x + 64, baseY - 36, x + 78, baseY - 34, ink);
    for (int i = 0; i < 3; ++i) c.fillRect(x + 100 + i * 8, baseY - 24, x + 104 + i * 8, baseY - 22, ochre1);
}

void ribcage(Canvas& c, int x, int baseY) {
    // The ribs of some vast machine lying on its side, bleached by the sun.
    const Ramp bone = {gun1, gun2, gun3};
    tube(c, bezier({x, baseY - 6}, {x + 50, baseY - 10}, {x + 110, baseY - 8}, {x + 160, baseY - 2}), 3.5, 2.5, bone);
    for (int i = 0; i < 6; ++i) {
        double rx = x + 14 + i * 24, h = 64 - std::abs(i - 2) * 8;
        tube(c, bezier({rx, baseY - 6}, {rx + 3, baseY - h * 0.5}, {rx - 2, baseY - h * 0.9}, {rx - 14, baseY - h}), 3.2, 0.8, bone);
    }
    // The skull plate at the front of the spine.
    Canvas skull(W, H);
    skull.fillPolygon({{x - 26, baseY}, {x - 24, baseY - 20}, {x - 10, baseY - 28}, {x + 4, baseY - 18}, {x + 6, baseY}}, white);
    paintShape(c, skull, 0, 0, {{gun0, gun1, gun2, gun3}, ink, 0.3, 3, 0x5C});
    c.fillEllipse(x - 12, baseY - 14, 4, 3, ink);
    c.set(x - 13, baseY - 15, red0);
    c.fillRect(x - 22, baseY - 6, x - 2, baseY - 5, ink);
    for (int k = 0; k < 5; ++k) c.set(x - 20 + k * 4, baseY - 4, gun3);
}

void overpass(Canvas& c, int x, int baseY) {
    // A stretch of elevated road, snapped off, rebar hanging from the break.
    const ShapeStyle concrete{{night, dusk1, gun1, gun2, gun3}, ink, 0.3, 4, 0x0E2};
    for (int px : {x + 20, x + 96}) {
        Canvas col(W, H);
        col.fillRect(px, 112, px + 14, baseY, white);
        paintShape(c, col, 0, 0, concrete);
    }
    Canvas deck(W, H);
    deck.fillPolygon({{x - 10, 100}, {x + 150, 96}, {x + 160, 104}, {x + 142, 114}, {x + 150, 120}, {x - 10, 120}}, white);
    paintShape(c, deck, 0, 0, concrete);
    c.fillRect(x - 10, 96, x + 146, 99, gun2);
    for (int i = 0; i < 6; ++i) c.line(x + 146 + i * 2, 104 + i, x + 150 + i * 3, 122 + i * 4, rust1);
    // A green road sign still hanging on.
    c.fillRect(x + 40, 121, x + 41, 128, gun0);
    c.fillRect(x + 70, 121, x + 71, 128, gun0);
    bevelBox(c, x + 30, 128, x + 82, 146, toxic0, toxic1, ink);
    c.fillRect(x + 36, 133, x + 60, 134, gun3);
    c.fillRect(x + 36, 138, x + 52, 139, gun3);
    c.fillPolygon({{x + 66, 132}, {x + 76, 137}, {x + 66, 142}}, gun3);
    // Rubble below.
    Rng rng(0x22B);
    for (int i = 0; i < 10; ++i) {
        int rx = x + rng.integer(110, 180), ry = baseY - rng.integer(0, 6), s = rng.integer(3, 8);
        Canvas chunk(W, H);
        chunk.fillPolygon({{rx, ry}, {rx + s / 2, ry - s}, {rx + s, ry - s + 2}, {rx + s + 2, ry}}, white);
        paintShape(c, chunk, 0, 0, concrete);
    }
}

void caveRocks(Canvas& c, int x0) {
    // Where the wastes end: dark rock rising, the mouth of the caves.
    Noise n(0xCA7E);
    for (int x = x0; x < W; ++x) {
        double u = (x - x0) / double(W - x0);
        int top = kDuneBase - static_cast<int>(u * 150 + 20 * n.fbm(x / 12.0, 0.0, 3) * u);
        for (int y = std::max(0, top); y <= kDuneBase; ++y) {
            double t = 0.55 - (y - top) * 0.004 + 0.3 * (n.fbm(x / 7.0, y / 7.0, 3) - 0.5);
            c.set(x, y, y == top ? dusk2 : pick({ink, night, dusk0, dusk1}, t, x, y));
        }
    }
    c.fillEllipse(W - 22, kDuneBase - 20, 26, 34, ink);
    c.fillEllipse(W - 20, kDuneBase - 18, 22, 30, night);
    c.fillEllipse(W - 18, kDuneBase - 16, 16, 26, ink);
    for (int i = 0; i < 3; ++i) c.set(W - 24 + i * 6, kDuneBase - 30 + i * 5, glow);
}

void warningSign(Canvas& c, int x, int baseY) {
    c.fillRect(x + 10, baseY - 40, x + 12, baseY, rust0);
    c.fillRect(x + 10, baseY - 40, x + 10, baseY, rust2);
    c.fillPolygon({{x - 2, baseY - 36}, {x + 11, baseY - 60}, {x + 24, baseY - 36}}, ink);
    c.fillPolygon({{x + 1, baseY - 38}, {x + 11, baseY - 56}, {x + 21, baseY - 38}}, yellow);
    // Skull and crossbones.
    c.fillEllipse(x + 11, baseY - 46, 3, 3, ink);
    c.fillRect(x + 10, baseY - 43, x + 12, baseY - 42, ink);
    c.set(x + 10, baseY - 46, yellow);
    c.set(x + 12, baseY - 46, yellow);
    c.line(x + 6, baseY - 40, x + 16, baseY - 39, ink);
    c.line(x + 6, baseY - 39, x + 16, baseY - 40, ink);
}

void road(Canvas& c) {
    // Dust and sand, tyre ruts running the whole way, darker at the back where the haze lies.
    Noise n(0x50AD);
    for (int y = kDuneBase + 1; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double t = 0.3 + std::sqrt((y - kDuneBase) / double(H - kDuneBase)) * 0.32 + 0.12 * (n.fbm(x / 40.0, y / 8.0, 3) - 0.5);
            c.set(x, y, pick({dusk0, dusk1, ochre0, ochre1, ochre2}, t, x, y));
        }
    // Two pairs of tyre ruts, wider apart where they come nearer.
    for (int rut : {236, 242, 270, 281}) {
        for (int x = 0; x < W; ++x) {
            int y = rut + static_cast<int>(3 * std::sin(x / 97.0) + 2 * std::sin(x / 41.0));
            int width = rut > 260 ? 2 : 1;
            for (int k = 0; k < width; ++k) c.set(x, y + k, shade(c.get(x, y + k), -1));
            if (bayer(x, y + width) < 0.5) c.set(x, y + width, shade(c.get(x, y + width), 1));
        }
    }
    // Tongues of sand the dunes spill onto the hardpan, so that the floor's back edge wanders.
    Noise drift(0xD41F7);
    for (int x = 0; x < W; ++x) {
        const int reach = static_cast<int>(14 * std::max(0.0, drift.fbm(x / 26.0, 3.0, 3) - 0.42) +
                                           3 * std::max(0.0, drift.value(x / 5.0, 8.0) - 0.5));
        for (int y = kDuneBase + 1; y <= kDuneBase + reach; ++y) {
            const double t = 0.5 - (y - kDuneBase) * 0.03 + 0.1 * drift.value(x / 3.0, y / 2.0);
            c.set(x, y, y == kDuneBase + reach ? shade(pick({dusk0, dusk1, ochre0, ochre1}, t, x, y), -1)
                                               : pick({dusk0, dusk1, ochre0, ochre1, ochre2}, t + 0.1, x, y));
        }
    }
    // The hardpan cracks, more in some stretches than in others, so that scrolling shows the
    // way going by.
    for (int x0 = 0; x0 < W; x0 += 160) {
        const double density = 0.4 + 1.4 * drift.value(x0 / 160.0, 21.0);
        floorDepth(c, x0, std::min(W - 1, x0 + 159), kDuneBase + 4, H - 1, density, 0xC4AC + x0);
    }
    // Half-buried boulders and scrap along the foot of the dunes.
    Rng boulders(0xB01D);
    for (int x = boulders.integer(10, 60); x < W - 10; x += boulders.integer(50, 150)) {
        const int r = boulders.integer(3, 7), y = kDuneBase + boulders.integer(1, 4);
        Canvas rock(W, H);
        rock.fillPolygon({{x - r - 2, y}, {x - r, y - r / 2}, {x - r / 2, y - r}, {x + r / 3, y - r + 1},
                          {x + r + 1, y - r / 3}, {x + r + 2, y}}, white);
        paintShape(c, rock, 0, 0, {{ink, gun0, gun1, gun2, gun3}, ink, 0.35, 3, static_cast<uint32_t>(x)});
        for (int k = 0; k < r + 4; ++k) c.set(x + k - 1, y + 1, shade(c.get(x + k - 1, y + 1), -1));
    }
    // Ripples the wind has drawn in the sand.
    Rng ripples(0x41B);
    for (int i = 0; i < 260; ++i) {
        int x = ripples.integer(0, W - 10), y = ripples.integer(kDuneBase + 6, H - 3);
        int len = 2 + (y - kDuneBase) / 14;
        c.fillRect(x, y, x + len, y, shade(c.get(x, y), 1));
        c.fillRect(x + 1, y + 1, x + len + 1, y + 1, shade(c.get(x + 1, y + 1), -1));
    }
    // Pebbles, bolts, and now and then a bone or a scrap of metal.
    Rng rng(0x9EB);
    for (int i = 0; i < 520; ++i) {
        int x = rng.integer(0, W - 1), y = rng.integer(kDuneBase + 3, H - 2);
        c.set(x, y, y > 250 ? ochre2 : ochre1);
        c.set(x + 1, y + 1, dusk0);
    }
    for (int i = 0; i < 26; ++i) {
        int x = rng.integer(10, W - 20), y = rng.integer(224, H - 6);
        if (i % 3 == 0) {
            c.fillRect(x, y, x + 6, y, gun3);
            c.set(x - 1, y - 1, gun3);
            c.set(x + 7, y + 1, gun3);
            c.fillRect(x, y + 1, x + 6, y + 1, dusk0);
        } else {
            c.fillRect(x, y, x + rng.integer(3, 7), y + 1, i % 2 ? rust1 : gun1);
            c.set(x, y, i % 2 ? rust2 : gun2);
        }
    }
    // Contact shadow along the foot of the dunes.
    for (int y = kDuneBase + 1; y < kDuneBase + 5; ++y)
        for (int x = 0; x < W; ++x)
            if (bayer(x, y) < 1.0 - (y - kDuneBase) / 5.0) c.set(x, y, shade(c.get(x, y), -1));
}

Canvas drawWastes() {
    Canvas c(W, H, ink);
    sky(c);
    farLand(c);
    // Pylons march along the back, their lines sagging between them.
    const int pylons[] = {150, 600, 1060};
    for (size_t i = 0; i + 1 < std::size(pylons); ++i)
        for (int dy : {0, 14}) {
            powerLine(c, {pylons[i] - 30.0, 54.0 + dy}, {pylons[i + 1] - 30.0, 54.0 + dy}, 26);
            powerLine(c, {pylons[i] + 30.0, 54.0 + dy}, {pylons[i + 1] + 30.0, 54.0 + dy}, 24);
        }
    powerLine(c, {-10, 90}, {120, 54}, 14);
    powerLine(c, {1090, 54}, {1300, 120}, 40);
    dunes(c);
    pylon(c, 150, 200, 146, 0);
    pylon(c, 600, 204, 146, 0);
    pylon(c, 1060, 206, 140, 14);
    warningSign(c, 40, 212);
    carWreck(c, 290, 210);
    robotHead(c, 440, 212);
    poisonPool(c, 790, 204);
    tank(c, 880, 210);
    ribcage(c, 1110, 210);
    overpass(c, 1150, 212);
    caveRocks(c, 1300);
    road(c);
    return c;
}

const RegisterPicture wastes({"Gfx\\Rooms\\roomWastes.png", W, H, PngKind::Rgb, W, H, 1, 0, 0, drawWastes});

}  // namespace
