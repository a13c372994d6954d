// The Monolith: a vast black slab under a red sky and an eclipsed sun, on a plateau of
// basalt with a ring inlaid for the final fight. The plateau falls away on every side: no way
// out. Rock spires rise beyond its back edge at both sides and frame the arena; the whole
// plateau is floor to fight on, so nothing taller than loose rubble stands in front of it.

#include <algorithm>
#include <cmath>

#include "catalog.h"
#include "rng.h"
#include "room_paint.h"

namespace {

using namespace room;
using namespace pal;

constexpr int W = 400, H = 300;
constexpr int kPlateau = 204;  // back edge of the plateau
constexpr int kSlabX0 = 156, kSlabX1 = 244, kSlabTop = 12, kSlabBase = 198;
constexpr int kSunX = 78, kSunY = 62;

void sky(Canvas& c) {
    verticalRamp(c, 0, 0, W - 1, kPlateau, {ink, night, red0, red1, red2}, 0.0, 0.95);
    // The eclipse: a black disc ringed with fire, low in the upper left.
    tintLight(c, kSunX, kSunY, 110, 90, {red0, red1, red2, rust3}, 1.2);
    c.fillEllipse(kSunX, kSunY, 30, 30, rust3);
    c.fillEllipse(kSunX, kSunY, 28, 28, ochre3);
    c.fillEllipse(kSunX + 1, kSunY + 1, 26, 26, ink);
    c.fillEllipse(kSunX + 2, kSunY + 2, 23, 23, night);
    c.fillEllipse(kSunX + 3, kSunY + 3, 20, 20, ink);
    for (int i = 0; i < 8; ++i) {  // flares licking off the rim
        double a = i * 0.785 + 0.3;
        int x0 = kSunX + static_cast<int>(std::cos(a) * 30), y0 = kSunY + static_cast<int>(std::sin(a) * 30);
        int x1 = kSunX + static_cast<int>(std::cos(a) * (36 + i % 3 * 4)), y1 = kSunY + static_cast<int>(std::sin(a) * (36 + i % 3 * 4));
        c.line(x0, y0, x1, y1, i % 2 ? red2 : rust3);
    }
    // Smoke-dark clouds, their upper edges lit.
    Rng rng(0xC0D);
    for (int i = 0; i < 14; ++i) {
        int x = rng.integer(-40, W), y = rng.integer(18, 150), len = rng.integer(50, 140);
        Canvas mask(len + 20, 16);
        for (int k = 0; k < 4; ++k) {
            int px = rng.integer(0, len * 2 / 3), w = rng.integer(len / 4, len / 2);
            mask.fillEllipse(px + w / 2, 8 + rng.integer(-1, 2), w / 2, rng.integer(2, 4), white);
        }
        Ramp ramp = y < 80 ? Ramp{ink, night, night, red0} : Ramp{night, red0, red0, red1};
        paintShape(c, mask, x, y - 8, {ramp, kClear, 0.3, 6, static_cast<uint32_t>(i + 7)});
    }
}

void mountains(Canvas& c) {
    Noise n(0x307);
    for (int layer = 0; layer < 2; ++layer)
        for (int x = 0; x < W; ++x) {
            double ridge = std::abs(n.fbm(x / (layer ? 34.0 : 60.0), layer * 5.0, 4) - 0.5) * 2;  // sharp peaks
            int top = (layer ? 190 : 176) - static_cast<int>((1 - ridge) * (layer ? 30 : 48));
            for (int y = top; y <= kPlateau; ++y) {
                Rgba col = layer ? pick({ink, night}, 0.8 - (y - top) * 0.05, x, y) : pick({night, red0}, 0.7 - (y - top) * 0.03, x, y);
                if (y == top) col = layer ? red0 : red1;
                c.set(x, y, col);
            }
        }
}

void standingStone(Canvas& c, int x, int base, int w, int h, int broken, uint32_t seed) {
    Canvas mask(W, H);
    mask.fillPolygon({{x, base}, {x + 2, base - h + broken}, {x + w / 2, base - h}, {x + w - 2, base - h + 4}, {x + w, base}}, white);
    paintShape(c, mask, 0, 0, {{ink, ink, night, dusk0, red0}, ink, 0.3, 4, seed});
    c.line(x + 2, base - h + broken, x + w / 2, base - h, red1);
}

void monolith(Canvas& c) {
    // Base steps.
    for (int i = 0; i < 3; ++i) {
        int y = kSlabBase + i * 4 - 6, inset = 14 - i * 7;
        c.fillRect(kSlabX0 - 12 + inset - 12, y, kSlabX1 + 12 - inset + 12, y + 4, night);
        c.fillRect(kSlabX0 - 12 + inset - 12, y, kSlabX1 + 12 - inset + 12, y, dusk0);
        c.fillRect(kSlabX0 - 12 + inset - 12, y, kSlabX0 - 12 + inset - 12, y + 4, red0);
    }
    // The slab: black, a little taller than the sky can hold, a red sheen on its lit edge.
    c.fillRect(kSlabX0 - 1, kSlabTop - 1, kSlabX1 + 1, kSlabBase, ink);
    for (int y = kSlabTop; y < kSlabBase; ++y)
        for (int x = kSlabX0; x <= kSlabX1; ++x) {
            double sheen = 0.35 - (x - kSlabX0) * 0.006 - (y - kSlabTop) * 0.0012;
            c.set(x, y, pick({ink, night, dusk0}, sheen, x, y));
        }
    c.fillRect(kSlabX0, kSlabTop, kSlabX0 + 1, kSlabBase - 1, red1);
    c.fillRect(kSlabX0 + 2, kSlabTop, kSlabX0 + 2, kSlabBase - 1, red0);
    c.fillRect(kSlabX0, kSlabTop, kSlabX1, kSlabTop, red2);
    c.fillRect(kSlabX0, kSlabTop + 1, kSlabX1 - 20, kSlabTop + 1, red0);
    // Faint glyphs cut into it, and one burning sigil.
    Rng rng(0x61F);
    for (int row = 0; row < 9; ++row) {
        int y = 40 + row * 16;
        for (int x = kSlabX0 + 10; x < kSlabX1 - 10; x += rng.integer(7, 12)) {
            int kind = rng.integer(0, 3);
            if (kind == 0) c.fillRect(x, y, x + 4, y, night);
            if (kind == 1) c.fillRect(x, y - 3, x, y + 3, night);
            if (kind == 2) { c.fillRect(x, y, x + 3, y, red0); c.fillRect(x + 3, y, x + 3, y + 3, red0); }
        }
    }
    const int sx = (kSlabX0 + kSlabX1) / 2, sy = 96;
    tintLight(c, sx, sy, 30, 30, {ink, night, red0, red1}, 1.0);
    c.fillEllipse(sx, sy, 9, 12, red0);
    c.fillEllipse(sx, sy, 7, 10, ink);
    c.fillEllipse(sx, sy, 3, 5, red1);
    c.fillRect(sx - 1, sy - 3, sx, sy + 2, red2);
    c.line(sx, sy - 12, sx, sy - 22, red0);
    c.line(sx, sy + 12, sx, sy + 30, red0);
    c.line(sx - 9, sy, sx - 20, sy, red0);
    c.line(sx + 9, sy, sx + 20, sy, red0);
}

void plateau(Canvas& c) {
    Noise n(0x9A7);
    for (int y = kPlateau; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double t = 0.42 + (y - kPlateau) * 0.0025 + 0.22 * (n.fbm(x / 20.0, y / 6.0, 3) - 0.5);
            c.set(x, y, pick({ink, night, dusk0, dusk1}, t, x, y));
        }
    // Basalt grit and cracks, coarser towards the front.
    floorDepth(c, 0, W - 1, kPlateau + 4, H - 1, 0.5, 0x3A5A);
    // The plateau's back edge: beyond it the land falls away.
    for (int x = 0; x < W; ++x) c.set(x, kPlateau, red0);
    // The red sky's sheen on the polished basalt towards the back.
    tintLight(c, 200, kPlateau + 6, 260, 20, {ink, night, red0}, 0.8);
    // The arena ring, inlaid in paler stone, with marks at the compass points.
    const int cx = 200, cy = 256, rx = 176, ry = 36;
    for (int i = 0; i < 1400; ++i) {
        double a = i * 6.28318 / 1400;
        int x = cx + static_cast<int>(std::lround(std::cos(a) * rx)), y = cy + static_cast<int>(std::lround(std::sin(a) * ry));
        c.set(x, y, std::sin(a) < 0 ? dusk1 : gun1);
        c.set(x, y + 1, ink);
        int x2 = cx + static_cast<int>(std::lround(std::cos(a) * (rx - 10))), y2 = cy + static_cast<int>(std::lround(std::sin(a) * (ry - 3)));
        c.set(x2, y2, dusk0);
    }
    for (int k = 0; k < 8; ++k) {
        double a = k * 0.785 + 0.39;
        int x = cx + static_cast<int>(std::cos(a) * (rx - 5)), y = cy + static_cast<int>(std::sin(a) * (ry - 1.5));
        c.fillRect(x - 2, y - 1, x + 2, y, red0);
        c.set(x - 1, y - 1, red1);
    }
    // Seams of fire in the rock, dim so the fight stays clear.
    Rng rng(0xF1E);
    for (int i = 0; i < 7; ++i) {
        int x = rng.integer(10, W - 40), y = rng.integer(214, 294);
        for (int k = 0; k < rng.integer(14, 36); ++k) {
            x += rng.integer(0, 2);
            y += rng.integer(-1, 1);
            c.set(x, y, k % 6 == 0 ? red1 : red0);
        }
    }
    for (int y = kPlateau + 1; y < kPlateau + 6; ++y)
        for (int x = 0; x < W; ++x)
            if (bayer(x, y) < 1.0 - (y - kPlateau) / 6.0) c.set(x, y, shade(c.get(x, y), -1));
}

// A jagged spire of basalt rising at a side of the picture from row `base`, red light on its
// ledges.
void spire(Canvas& c, int baseW, int top, int base, bool leftSide, uint32_t seed) {
    Canvas mask(W, H);
    Rng rng(seed);
    Points pts;
    const int steps = 14;
    for (int i = 0; i <= steps; ++i) {  // up the edge that faces the arena
        double f = i / double(steps);
        int y = base - static_cast<int>((base - top) * f);
        int w = static_cast<int>(baseW * std::pow(1 - f, 0.6)) + rng.integer(0, 6) + (i % 4 == 2 ? 5 : 0);
        pts.push_back({leftSide ? w : W - 1 - w, y});
    }
    pts.push_back({leftSide ? -2 : W + 1, top});
    pts.push_back({leftSide ? -2 : W + 1, base});
    mask.fillPolygon(pts, white);
    paintShape(c, mask, 0, 0, {{ink, ink, ink, night, red0}, kClear, 0.45, 4, seed});
    // Cracks down its face.
    for (int k = 0; k < 3; ++k) {
        int x = leftSide ? rng.integer(2, baseW / 3) : W - 1 - rng.integer(2, baseW / 3), y = rng.integer(top + 20, base - 20);
        for (int j = 0; j < 16; ++j) {
            if (mask.get(x, y + j).a) c.set(x, y + j, night);
            x += rng.integer(-1, 1);
        }
    }
}

Canvas drawMonolith() {
    Canvas c(W, H, ink);
    sky(c);
    mountains(c);
    // Beyond the plateau's back edge: the plateau is painted over their feet.
    spire(c, 52, 96, kPlateau + 4, true, 11);
    spire(c, 24, 56, kPlateau + 4, true, 12);
    spire(c, 48, 104, kPlateau + 4, false, 13);
    spire(c, 22, 78, kPlateau + 4, false, 14);
    standingStone(c, 40, kPlateau + 2, 16, 50, 10, 1);
    standingStone(c, 92, kPlateau, 12, 34, 0, 2);
    standingStone(c, 300, kPlateau, 12, 38, 12, 3);
    standingStone(c, 346, kPlateau + 2, 16, 56, 0, 4);
    monolith(c);
    plateau(c);
    return c;
}

void rubble(Canvas& c, int x, int w, uint32_t seed) {
    Canvas mask(W, H);
    Rng rng(seed);
    for (int k = 0; k < 4; ++k) {
        // Low enough that a character standing behind it shows all but its feet.
        int cx = x + rng.integer(0, w), rx = rng.integer(6, 14), ry = rng.integer(3, 5);
        mask.fillEllipse(cx, H + 1 - ry / 2, rx, ry, white);
    }
    paintShape(c, mask, 0, 0, {{ink, ink, night, dusk0, red0}, kClear, 0.4, 3, seed});
}

Canvas drawMonolithForeground() {
    Canvas c(W, H);
    rubble(c, 40, 40, 15);
    rubble(c, W - 84, 40, 16);
    return c;
}

const RegisterPicture monolithBg({"Gfx\\Rooms\\imgMonolith.png", W, H, PngKind::Rgba, W, H, 1, 0, 0, drawMonolith});
const RegisterPicture monolithFg({"Gfx\\Rooms\\imgMonolithForeground.png", W, H, PngKind::Rgba, W, H, 1, 0, 0,
                                  drawMonolithForeground});

}  // namespace
