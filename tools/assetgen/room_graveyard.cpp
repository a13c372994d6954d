// The Graveyard: a moonlit churchyard. The drillpod broke up through the ground at
// x 101..292, rows 209..243, leaving a hole the robot can jump back down; a crypt stands on
// x 288..400, rows 206..268; the path leaves through the open gate at the right edge below
// the crypt's steps (rows 268..300).

#include <algorithm>
#include <cmath>
#include <tuple>

#include "catalog.h"
#include "rng.h"
#include "room_paint.h"

namespace {

using namespace room;
using namespace pal;

constexpr int W = 400, H = 300;
constexpr int kHoleX0 = 101, kHoleX1 = 292, kHoleCx = 196, kHoleCy = 226, kHoleRy = 16;
constexpr int kCryptX = 290, kCryptFront = 268;
constexpr int kHorizon = 206;  // where the graveyard's back wall meets the ground

const Noise kRimNoise(0x401E);

// The hole's opening: rows holeTop(x)..holeBottom(x) of column x are the pit.
bool inHoleSpan(int x) { return x > kHoleX0 + 1 && x < kHoleX1 - 1; }
double holeHalfHeight(int x) {
    double u = (x - kHoleCx) / double((kHoleX1 - kHoleX0) / 2);
    return kHoleRy * std::sqrt(std::max(0.0, 1.0 - u * u));
}
int holeTop(int x) { return kHoleCy - static_cast<int>(holeHalfHeight(x) + 2.5 * kRimNoise.value(x / 4.0, 1.5)) + 1; }
int holeBottom(int x) { return kHoleCy + static_cast<int>(holeHalfHeight(x) * 0.95 + 2.0 * kRimNoise.value(x / 5.0, 7.5)); }

void sky(Canvas& c) {
    verticalRamp(c, 0, 0, W - 1, 190, {ink, night, dusk0, dusk1, dusk2}, 0.08, 0.72);
    stars(c, 0, 0, W - 1, 120, 110, 0x57A5);
    // The moon, lighting everything from the upper left.
    const int mx = 66, my = 50;
    light(c, mx, my, 80, 70, 2, 0.8);
    c.fillEllipse(mx, my, 20, 20, steel3);
    c.fillEllipse(mx - 2, my - 2, 17, 17, white);
    c.fillEllipse(mx + 3, my + 3, 17, 17, steel3);
    c.fillEllipse(mx - 4, my - 4, 12, 12, white);
    for (auto [dx, dy, r] : std::vector<std::tuple<int, int, int>>{{6, -6, 4}, {-7, 6, 3}, {8, 8, 2}, {-2, 11, 2}, {11, 0, 2}}) {
        c.fillEllipse(mx + dx, my + dy, r, r, steel2);
        c.fillEllipse(mx + dx - 1, my + dy - 1, r - 1, r - 1, steel3);
    }
    // Thin clouds drifting across it, lit on their upper edges.
    const std::tuple<int, int, int> clouds[] = {{14, 64, 96}, {150, 34, 70}, {236, 84, 130}, {300, 26, 64}, {96, 104, 84}};
    uint32_t seed = 0xC10;
    for (auto [x, y, len] : clouds) {
        Canvas mask(W, H);
        Rng rng(seed++);
        for (int i = 0; i < 5; ++i) {
            int px = x + rng.integer(0, len * 3 / 4), w = rng.integer(len / 6, len / 3);
            mask.fillEllipse(px + w / 2, y + rng.integer(-2, 1), w / 2 + 4, rng.integer(2, 4), white);
        }
        mask.fillEllipse(x + len / 2, y + 2, len / 2, 2, white);
        paintShape(c, mask, 0, 0, {{dusk0, dusk1, dusk1, dusk2, dusk3}, kClear, 0.3, 5, seed});
    }
}

void hills(Canvas& c) {
    // Two ridges fading into the mist, a chapel on the far one.
    Noise n(0x4111);
    for (int x = 0; x < W; ++x) {
        int far = 150 + static_cast<int>(18 * n.fbm(x / 60.0, 0.5, 3)) - (x > 200 && x < 300 ? (x - 200) * (300 - x) / 300 : 0);
        int near = 170 + static_cast<int>(16 * n.fbm(x / 40.0, 3.5, 3));
        for (int y = far; y <= kHorizon; ++y) c.set(x, y, y == far ? dusk2 : pick({dusk1, dusk0}, (y - far) / 30.0, x, y));
        for (int y = near; y <= kHorizon; ++y) c.set(x, y, y == near ? dusk1 : pick({dusk0, night}, (y - near) / 20.0, x, y));
    }
    // Chapel: nave, steeple, one lit window.
    const int cx = 236, base = 140;
    c.fillRect(cx - 14, base - 14, cx + 14, base + 4, dusk0);
    c.fillPolygon({{cx - 16, base - 14}, {cx, base - 24}, {cx + 16, base - 14}}, dusk0);
    c.fillRect(cx + 10, base - 34, cx + 18, base - 10, dusk0);
    c.fillPolygon({{cx + 9, base - 34}, {cx + 14, base - 50}, {cx + 19, base - 34}}, dusk0);
    c.line(cx + 14, base - 55, cx + 14, base - 50, dusk0);
    c.line(cx + 12, base - 53, cx + 16, base - 53, dusk0);
    c.line(cx - 16, base - 14, cx, base - 24, dusk1);
    c.fillRect(cx - 4, base - 8, cx - 2, base - 4, ochre3);
    c.fillRect(cx + 13, base - 28, cx + 14, base - 25, ochre2);
    // Mist lying in the hollows.
    for (int y = 176; y < kHorizon; ++y)
        for (int x = 0; x < W; ++x)
            if (bayer(x, y) < 0.28 * std::sin((y - 176) * 3.14159 / 30) * (0.6 + 0.4 * n.value(x / 25.0, 9.0)))
                c.set(x, y, dusk2);
}

void branch(Canvas& mask, Rng& rng, double x, double y, double angle, double length, double thickness, int depth) {
    double ex = x + std::cos(angle) * length, ey = y - std::sin(angle) * length;
    mask.line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(ex), static_cast<int>(ey), white,
              std::max(1, static_cast<int>(thickness)));
    if (depth == 0 || thickness < 1.0) return;
    int forks = rng.integer(2, 3);
    for (int i = 0; i < forks; ++i) {
        double a = angle + rng.range(-0.75, 0.75);
        branch(mask, rng, ex, ey, a, length * rng.range(0.55, 0.8), thickness * 0.62, depth - 1);
    }
}

void deadTree(Canvas& c, int x, int baseY, uint32_t seed) {
    Canvas mask(W, H);
    Rng rng(seed);
    mask.fillPolygon({{x - 9, baseY}, {x + 9, baseY}, {x + 4, baseY - 60}, {x - 3, baseY - 60}}, white);
    branch(mask, rng, x, baseY - 58, 1.35, 40, 6, 5);
    branch(mask, rng, x - 2, baseY - 40, 2.4, 34, 4, 4);
    branch(mask, rng, x + 2, baseY - 48, 0.5, 30, 4, 4);
    paintShape(c, mask, 0, 0, {{ink, night, night, dusk1}, kClear, 0.2, 4, seed});
}

enum class Stone { Rounded, Cross, Obelisk, Slab, Broken };

// A gravestone standing on `baseY`, leaning by `lean` px at its top.
void gravestone(Canvas& c, int x, int baseY, int w, int h, Stone kind, int lean, uint32_t seed, bool outlined = true) {
    Canvas mask(w + 2 * std::abs(lean) + 8, h + 6);
    const int ox = std::abs(lean) + 4, top = 2;
    auto at = [&](int px, int py) {  // shear by height above the base
        return std::pair<int, int>{ox + px + lean * (top + h - py) / h, py};
    };
    switch (kind) {
        case Stone::Rounded:
            mask.fillPolygon({at(0, top + h), at(0, top + w / 2), at(w, top + w / 2), at(w, top + h)}, white);
            mask.fillEllipse(at(w / 2, top + w / 2).first, top + w / 2, w / 2, w / 2, white);
            break;
        case Stone::Cross: {
            int bar = std::max(2, w / 3);
            mask.fillPolygon({at(w / 2 - bar / 2, top + h), at(w / 2 - bar / 2, top), at(w / 2 + bar / 2, top), at(w / 2 + bar / 2, top + h)}, white);
            mask.fillPolygon({at(0, top + h / 4 + bar), at(0, top + h / 4), at(w, top + h / 4), at(w, top + h / 4 + bar)}, white);
            break;
        }
        case Stone::Obelisk:
            mask.fillPolygon({at(0, top + h), at(w / 5, top + 6), at(w / 2, top), at(w - w / 5, top + 6), at(w, top + h)}, white);
            break;
        case Stone::Slab:
            mask.fillPolygon({at(0, top + h), at(0, top + 3), at(3, top), at(w - 3, top), at(w, top + 3), at(w, top + h)}, white);
            break;
        case Stone::Broken:
            mask.fillPolygon({at(0, top + h), at(0, top + h / 3), at(w / 3, top + h / 5), at(w / 2, top + h / 2), at(w * 3 / 4, top),
                              at(w, top + h / 4), at(w, top + h)}, white);
            break;
    }
    paintShape(c, mask, x - ox, baseY - top - h, {{night, gun0, gun1, gun2, gun3}, outlined ? ink : kClear, 0.45, 3, seed});
    // Moss creeping up from the ground.
    Rng rng(seed);
    for (int i = 0; i < w; ++i) {
        int px = x + i + lean / 2, mh = rng.integer(0, 3);
        for (int k = 0; k <= mh; ++k)
            if (c.get(px, baseY - k) != ink && mask.get(px - x + ox, baseY - k - (baseY - top - h)).a) c.set(px, baseY - k, toxic0);
    }
}

void backWall(Canvas& c) {
    // The churchyard's low stone wall, its coping lit by the moon.
    Noise n(0x3A11);
    for (int y = 186; y <= kHorizon; ++y)
        for (int x = 0; x < W; ++x) {
            bool mortar = (y - 186) % 7 == 6 || (x + ((y - 186) / 7) * 9) % 17 == 0;
            c.set(x, y, mortar ? night : pick({night, gun0, gun1}, 0.45 + 0.3 * (n.fbm(x / 8.0, y / 4.0, 2) - 0.5) - (y - 186) * 0.012, x, y));
        }
    c.fillRect(0, 183, W - 1, 185, gun1);
    c.fillRect(0, 183, W - 1, 183, gun2);
    c.fillRect(0, 186, W - 1, 186, ink);
    // Ivy spilling over it.
    Rng rng(0x1B1);
    for (int i = 0; i < 9; ++i) {
        int x = rng.integer(0, W - 30), len = rng.integer(10, 30);
        for (int k = 0; k < len; ++k) {
            int hang = rng.integer(1, 12 - std::abs(k - len / 2) * 10 / len);
            for (int j = 0; j < hang; ++j)
                if (bayer(x + k, 184 + j) < 0.7) c.set(x + k, 184 + j, j == 0 ? toxic1 : toxic0);
        }
    }
}

void backStones(Canvas& c) {
    struct Grave { int x, base, w, h; Stone kind; int lean; };
    const Grave graves[] = {
        {2, 204, 12, 18, Stone::Rounded, 1},  {22, 210, 14, 28, Stone::Cross, -2}, {46, 206, 12, 16, Stone::Slab, 2},
        {62, 212, 10, 22, Stone::Obelisk, 0}, {80, 207, 13, 17, Stone::Rounded, -2}, {112, 202, 12, 18, Stone::Cross, 3},
        {150, 200, 14, 16, Stone::Broken, -1}, {186, 201, 10, 20, Stone::Obelisk, 1}, {218, 200, 14, 15, Stone::Rounded, -3},
        {252, 202, 12, 22, Stone::Cross, 2},
    };
    uint32_t seed = 100;
    for (const Grave& g : graves) gravestone(c, g.x, g.base, g.w, g.h, g.kind, g.lean, seed++);
}

void ground(Canvas& c) {
    // Moonlit grass, darker towards the back; the gravel path from the hole to the gate.
    Noise n(0x6A55);
    for (int y = kHorizon + 1; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double t = 0.42 + (y - kHorizon) * 0.003 + 0.3 * (n.fbm(x / 14.0, y / 5.0, 3) - 0.5);
            c.set(x, y, pick({ink, night, dusk0, toxic0}, t, x, y));
        }
    auto pathEdge = [](int x, bool upper) {  // rows the path covers at column x
        double u = std::clamp((x - 120) / 280.0, 0.0, 1.0);
        double mid = 256 + 28 * u * u;
        double half = 9 + 6 * u;
        return static_cast<int>(upper ? mid - half : mid + half);
    };
    for (int x = 110; x < W; ++x) {
        int y0 = pathEdge(x, true) + static_cast<int>(2 * n.value(x / 6.0, 2.0)), y1 = pathEdge(x, false) + static_cast<int>(2 * n.value(x / 6.0, 5.0));
        if (x < 135) y0 += (135 - x) / 2, y1 -= (135 - x) / 2;
        for (int y = y0; y <= std::min(y1, H - 1); ++y) {
            double t = 0.45 + 0.3 * (n.fbm(x / 5.0, y / 2.5, 2) - 0.5) + (y - y0) * 0.01;
            c.set(x, y, y == y0 ? dusk1 : pick({night, ochre0, ochre1}, t, x, y));
        }
    }
    // Blades of grass, taller and more of them towards the front.
    Rng blades(0x6B1);
    for (int i = 0; i < 1400; ++i) {
        int x = blades.integer(0, W - 1), y = blades.integer(kHorizon + 2, H - 1);
        Rgba under = c.get(x, y);
        if (under == ochre0 || under == ochre1) continue;
        int h = 1 + (y - kHorizon) / 30 + blades.integer(0, 1);
        int lean = blades.integer(-1, 1);
        for (int k = 0; k < h; ++k) c.set(x + (k == h - 1 ? lean : 0), y - k, k == h - 1 && i % 4 == 0 ? dusk2 : toxic0);
    }
    // Pebbles and tufts of grass catching the moon.
    Rng rng(0x7F7);
    for (int i = 0; i < 160; ++i) {
        int x = rng.integer(0, W - 1), y = rng.integer(kHorizon + 3, H - 2);
        if (c.get(x, y) == ochre0 || c.get(x, y) == ochre1) {
            c.set(x, y, ochre2);
            c.set(x + 1, y, night);
        } else if (i % 2) {
            c.set(x, y, toxic1);
            c.set(x - 1, y + 1, toxic0);
            c.set(x + 1, y + 1, toxic0);
        }
    }
    // Contact shadow under the wall.
    for (int y = kHorizon + 1; y < kHorizon + 6; ++y)
        for (int x = 0; x < W; ++x)
            if (bayer(x, y) < 1.0 - (y - kHorizon) / 6.0) c.set(x, y, shade(c.get(x, y), -1));
}

void hole(Canvas& c) {
    Noise n(0x4013);
    // Earth heaped up round the back of the hole by the drill.
    for (int x = kHoleX0 - 14; x <= kHoleX1 + 4; ++x) {
        double u = (x - kHoleCx) / 108.0;
        if (std::abs(u) >= 1.0) continue;
        int top = holeTop(x) - static_cast<int>(9 * std::sqrt(1 - u * u) * (0.6 + 0.5 * n.value(x / 7.0, 0.0)));
        for (int y = top; y <= kHoleCy; ++y) {
            double t = 0.65 - (y - top) * 0.035 + 0.25 * (n.fbm(x / 4.0, y / 3.0, 2) - 0.5);
            c.set(x, y, y == top ? ochre1 : pick({night, ochre0, ochre1}, t, x, y));
        }
    }
    // A front lip of torn turf and thrown clods.
    for (int x = kHoleX0; x <= kHoleX1; ++x) {
        if (!inHoleSpan(x)) continue;
        int b = holeBottom(x);
        for (int y = b - 1; y <= b + 3; ++y) c.set(x, y, y <= b ? ochre1 : pick({ochre0, night}, (y - b) / 4.0, x, y));
        if (n.value(x / 3.0, 4.0) > 0.6) c.set(x, b - 2, toxic0);
    }
    // The pit: the far wall lit by the moon above, layers of earth and roots, dark below with
    // a red glimmer from the drillpod far down.
    for (int x = kHoleX0; x <= kHoleX1; ++x) {
        if (!inHoleSpan(x)) continue;
        int top = holeTop(x), bottom = holeBottom(x) - 2;
        for (int y = top; y <= bottom; ++y) {
            double depth = (y - top) / double(std::max(1, bottom - top));
            double band = n.value(x / 30.0, y / 2.0);
            Rgba col = depth < 0.12 ? ochre1 : pick({ink, night, rust0, ochre0}, 0.85 - depth * 1.25 + 0.2 * (band - 0.5), x, y);
            c.set(x, y, col);
        }
        if (x % 7 == 0 || x % 11 == 3) {  // roots hanging down the far wall
            int len = 3 + static_cast<int>(8 * n.value(x / 2.0, 3.0));
            for (int k = 0; k < len; ++k) c.set(x + (k / 4) % 2, top + 1 + k, k < 2 ? ochre2 : ochre0);
        }
    }
    for (int y = kHoleCy + 4; y <= kHoleCy + 14; ++y)
        for (int x = kHoleCx - 40; x <= kHoleCx + 40; ++x) {
            double d = std::hypot((x - kHoleCx) / 40.0, (y - kHoleCy - 12) / 7.0);
            if (d < 1 && (1 - d) * 0.6 > bayer(x, y) && y < holeBottom(x) - 2) c.set(x, y, red0);
        }
    // Clods of earth and shards of a broken stone thrown out onto the grass.
    Rng rng(0xC10D);
    for (int i = 0; i < 36; ++i) {
        double a = rng.range(0, 6.2832);
        int x = kHoleCx + static_cast<int>(std::cos(a) * rng.range(100, 125));
        int y = kHoleCy + static_cast<int>(std::sin(a) * rng.range(18, 26));
        if (x > kCryptX - 4) continue;
        c.fillRect(x, y, x + 1, y, ochre0);
        c.set(x, y - 1, ochre1);
    }
    gravestone(c, 118, 212, 14, 16, Stone::Broken, 6, 77);
    gravestone(c, 262, 213, 12, 19, Stone::Rounded, -7, 78);
}

void crypt(Canvas& c) {
    // A stone mausoleum: steps, two columns round an iron door, a pediment with the roof's
    // top seen behind it.
    const int x0 = kCryptX, x1 = W + 6;
    const ShapeStyle stone{{night, gun0, gun1, gun2, gun3}, ink, 0.22, 4, 0xC1};
    Canvas body(W, H);
    body.fillRect(x0 + 6, 118, x1, 250, white);
    paintShape(c, body, 0, 0, stone);
    // Roof slab and pediment.
    Canvas roof(W, H);
    roof.fillPolygon({{x0 - 2, 118}, {x0 + 14, 70}, {x1, 70}, {x1, 118}}, white);
    paintShape(c, roof, 0, 0, {{night, gun0, gun1, gun2}, ink, 0.3, 5, 0xC2});
    Canvas ped(W, H);
    ped.fillPolygon({{x0 - 2, 120}, {x0 + 55, 84}, {x1 - 2 + 60, 120}}, white);
    ped.fillRect(x0 - 4, 118, x1, 126, white);
    paintShape(c, ped, 0, 0, stone);
    c.fillPolygon({{x0 + 22, 116}, {x0 + 55, 95}, {x0 + 88, 116}}, night);
    c.line(x0 + 22, 116, x0 + 55, 95, gun0);
    // A carved winged skull in the pediment.
    c.fillEllipse(x0 + 55, 107, 5, 4, gun2);
    c.fillRect(x0 + 53, 110, x0 + 57, 112, gun2);
    c.set(x0 + 53, 107, ink);
    c.set(x0 + 57, 107, ink);
    c.line(x0 + 40, 106, x0 + 49, 108, gun1, 2);
    c.line(x0 + 61, 108, x0 + 70, 106, gun1, 2);
    // Columns.
    for (int cx : {x0 + 14, x0 + 86}) {
        Canvas col(W, H);
        col.fillRect(cx - 6, 128, cx + 6, 244, white);
        paintShape(c, col, 0, 0, {{night, gun0, gun1, gun2, gun3}, ink, 0.25, 2, static_cast<uint32_t>(cx)});
        for (int x = cx - 4; x <= cx + 4; x += 3) c.line(x, 132, x, 240, x < cx ? gun2 : gun0);
        bevelBox(c, cx - 8, 126, cx + 8, 131, gun2, gun3, gun0);
        bevelBox(c, cx - 8, 240, cx + 8, 246, gun1, gun2, night);
    }
    // The iron door, ajar: a sickly green glow leaks out.
    c.fillRect(x0 + 32, 150, x0 + 70, 246, ink);
    c.fillEllipse(x0 + 51, 150, 19, 12, ink);
    c.fillRect(x0 + 34, 152, x0 + 60, 246, gun0);
    c.fillEllipse(x0 + 47, 152, 13, 10, gun0);
    for (int x = x0 + 37; x < x0 + 60; x += 5) c.line(x, 146, x, 244, gun1);
    c.fillRect(x0 + 34, 200, x0 + 60, 202, gun1);
    // The gap of the open door: darkness with a faint green haze in it, the glow falling out
    // over the steps rather than shining as a bar.
    c.fillRect(x0 + 61, 150, x0 + 68, 246, ink);
    c.ditherRect(x0 + 62, 168, x0 + 66, 244, ink, toxic0);
    c.fillRect(x0 + 61, 150, x0 + 61, 246, gun1);
    tintLight(c, x0 + 66, 252, 26, 14, {night, toxic0, toxic1}, 0.7);
    light(c, x0 + 66, 200, 30, 50, 1, 0.5);
    // Steps down to the path.
    for (int i = 0; i < 3; ++i) {
        int y = 246 + i * 7;
        bevelBox(c, x0 + 2 - i * 2, y, x1, y + 6, gun1, gun2, night);
        for (int x = x0 + 6; x < W; x += 13) c.set(x + i * 4, y + 3, gun0);
    }
    c.fillRect(x0 - 2, kCryptFront - 1, x1, kCryptFront, ink);
    // A heap of toppled headstones fills the corner by the hole.
    gravestone(c, x0 - 1, 262, 16, 12, Stone::Slab, 8, 91);
    gravestone(c, x0 + 3, 266, 12, 18, Stone::Broken, -3, 92);
    // The moon's light on the crypt's left face and pediment; the far side falls into shade
    // and damp stains climb from the ground.
    light(c, x0 + 20, 110, 40, 60, 1, 0.6);
    light(c, W + 10, 170, 40, 110, -1, 1.0);
    Noise damp(0xDA3);
    for (int y = 200; y < 246; ++y)
        for (int x = x0 + 4; x < W; ++x)
            if (damp.fbm(x / 6.0, y / 10.0, 2) * (y - 200) / 46.0 > 0.3 + bayer(x, y) * 0.3 && c.get(x, y) != ink)
                c.set(x, y, shade(c.get(x, y), -1));
    // Cobwebs in the corner of the pediment.
    c.line(x0 + 6, 127, x0 + 18, 139, gun2);
    c.line(x0 + 6, 133, x0 + 13, 127, gun2);
}

void gatePost(Canvas& c, int x, int baseY, int h) {
    Canvas post(W, H);
    post.fillRect(x, baseY - h, x + 9, baseY, white);
    post.fillRect(x - 2, baseY - h - 4, x + 11, baseY - h, white);
    paintShape(c, post, 0, 0, {{night, gun0, gun1, gun2, gun3}, ink, 0.35, 3, static_cast<uint32_t>(x)});
    c.fillEllipse(x + 4, baseY - h - 8, 4, 4, gun1);
    c.set(x + 2, baseY - h - 10, gun3);
}

// Wrought iron: uprights with spear heads, two rails.
void fence(Canvas& c, int x0, int x1, int baseY, int h, int spacing) {
    for (int x = x0; x <= x1; x += spacing) {
        c.fillRect(x, baseY - h, x + 1, baseY, ink);
        c.set(x, baseY - h + 2, gun1);
        c.fillPolygon({{x - 2, baseY - h + 1}, {x, baseY - h - 5}, {x + 3, baseY - h + 1}}, ink);
        c.set(x, baseY - h - 3, gun2);
    }
    for (int ry : {baseY - h + 4, baseY - h / 3}) {
        c.fillRect(x0 - 1, ry, x1 + 2, ry + 1, ink);
        c.fillRect(x0 - 1, ry, x1 + 2, ry, gun1);
    }
}

// The churchyard gate, torn off its hinges and lying flat beside the path.
void fallenGate(Canvas& c, int x, int y) {
    for (int k = 0; k < 6; ++k) {
        int px = x + k * 7;
        c.line(px, y, px + 4, y + 8, ink);
        c.set(px, y, gun1);
    }
    c.line(x - 2, y + 2, x + 40, y + 2, ink);
    c.line(x + 1, y + 6, x + 43, y + 6, ink);
    c.line(x - 2, y + 1, x + 40, y + 1, gun1);
}

Canvas drawGraveyard() {
    Canvas c(W, H, ink);
    sky(c);
    hills(c);
    deadTree(c, 34, 186, 0x7EE);
    backWall(c);
    backStones(c);
    ground(c);
    hole(c);
    crypt(c);
    fallenGate(c, 322, 289);
    // The gatepost by the crypt's corner, where the path leaves (its gate lies torn off).
    gatePost(c, 374, kCryptFront + 1, 44);
    floorDepth(c, 0, 112, kHorizon + 12, H - 1, 0.7, 0x6EA7);
    return c;
}

Canvas drawGraveyardForeground() {
    Canvas c(W, H);
    // Bottom left: a stretch of railing and an old headstone.
    fence(c, 0, 64, H + 2, 44, 7);
    gravestone(c, 30, H + 1, 22, 34, Stone::Rounded, -2, 301);
    gravestone(c, 4, H + 3, 14, 24, Stone::Cross, 2, 302);
    // Bottom right: a length of railing and two headstones, short of the path's way out.
    fence(c, 318, 368, H + 8, 30, 7);
    gravestone(c, 336, H + 2, 18, 24, Stone::Rounded, 2, 303);
    gravestone(c, 360, H + 3, 12, 18, Stone::Cross, -2, 304);
    return c;
}

// The first foreground plus the ground in front of and below the hole's front rim, so a
// robot dropping into the hole sinks out of sight behind the rim.
Canvas drawGraveyardForeground02() {
    Canvas c = drawGraveyardForeground();
    const Canvas ground = drawGraveyard();
    for (int x = kHoleX0 - 20; x <= kHoleX1 + 10; ++x) {
        int rim = inHoleSpan(x) ? holeBottom(x) - 1 : kHoleCy + kHoleRy;
        for (int y = rim; y < H; ++y)
            if (c.get(x, y).a == 0) c.set(x, y, ground.get(x, y));
    }
    return c;
}

const RegisterPicture graveyard({"Gfx\\Rooms\\imgGraveyard.png", W, H, PngKind::Rgba, W, H, 1, 0, 0, drawGraveyard});
const RegisterPicture graveyardFg({"Gfx\\Rooms\\imgGraveyardForeground.png", W, H, PngKind::Rgba, W, H, 1, 0, 0,
                                   drawGraveyardForeground});
const RegisterPicture graveyardFg2({"Gfx\\Rooms\\imgGraveyardForeground02.png", W, H, PngKind::Rgba, W, H, 1, 0, 0,
                                    drawGraveyardForeground02});

}  // namespace
