// The Drillpod: the cramped, lamp-lit cabin of the drilling vehicle buried under the
// graveyard. The drill engine (left) and the control console (right) stand on the floor up to
// the walkable edges x 72 and x 325; the red jump pad lies at x 132..265, rows 242..281,
// under the open hatch in the ceiling.

#include <cmath>

#include "catalog.h"
#include "rng.h"
#include "room_paint.h"

namespace {

using namespace room;
using namespace pal;

constexpr int W = 400, H = 300;
constexpr int kCeilingBottom = 30;
constexpr int kBaseboardTop = 203;
constexpr int kLeftEdge = 72;    // the engine ends here
constexpr int kRightEdge = 325;  // the console starts here
constexpr int kPadX0 = 132, kPadX1 = 265, kPadY0 = 242, kPadY1 = 281;
constexpr int kHatchX = 199;

const Ramp kSteelPipe = {gun0, gun1, gun2, gun3};
const Ramp kRustPipe = {rust0, rust1, rust2, rust3};

void ceiling(Canvas& c) {
    // Seen from below: ribs converge towards the middle of the back wall.
    verticalRamp(c, 0, 0, W - 1, kCeilingBottom, {ink, night, gun0}, 0.0, 1.0);
    for (int rib = -3; rib <= 3; ++rib) {
        int xFront = kHatchX + rib * 92, xBack = kHatchX + rib * 58;
        c.fillPolygon({{xFront - 5, 0}, {xFront + 5, 0}, {xBack + 3, kCeilingBottom}, {xBack - 3, kCeilingBottom}}, gun1);
        c.line(xFront - 5, 0, xBack - 3, kCeilingBottom, gun2);
        c.line(xFront + 5, 0, xBack + 3, kCeilingBottom, ink);
    }
    // The wall's upper lip where the curve of the hull meets the ceiling.
    c.fillRect(0, kCeilingBottom + 1, W - 1, kCeilingBottom + 3, gun2);
    c.fillRect(0, kCeilingBottom + 4, W - 1, kCeilingBottom + 4, ink);
}

void hatch(Canvas& c) {
    // The open hatch seen from below: a bolted rim, the shaft narrowing up to a moonlit sky.
    const int cy = 18;
    c.fillEllipse(kHatchX, cy, 48, 14, ink);
    c.fillEllipse(kHatchX, cy, 47, 13, gun2);
    c.fillEllipse(kHatchX + 1, cy + 1, 44, 11, gun0);
    c.fillEllipse(kHatchX, cy, 42, 10, ink);
    c.fillEllipse(kHatchX - 3, cy - 2, 35, 7, night);
    c.fillEllipse(kHatchX - 5, cy - 3, 25, 5, dusk0);
    c.fillEllipse(kHatchX - 6, cy - 4, 15, 3, dusk2);
    c.fillEllipse(kHatchX - 6, cy - 4, 7, 1, steel3);
    c.set(kHatchX - 9, cy - 4, white);
    for (int i = 0; i < 16; ++i) {
        double a = i * 3.14159265 / 8;
        c.set(kHatchX + static_cast<int>(std::cos(a) * 45), cy + static_cast<int>(std::sin(a) * 12), i > 8 ? gun3 : gun1);
    }
    // Rungs inside the shaft.
    for (int i = 0; i < 3; ++i) c.fillRect(kHatchX + 12, 6 + i * 5, kHatchX + 26, 6 + i * 5, gun1);
    // The lid hangs open from its hinge on the right.
    c.fillPolygon({{kHatchX + 42, 12}, {kHatchX + 50, 12}, {kHatchX + 64, 44}, {kHatchX + 57, 46}}, gun1);
    c.line(kHatchX + 42, 12, kHatchX + 57, 46, gun3);
    c.line(kHatchX + 50, 12, kHatchX + 64, 44, ink);
    c.fillRect(kHatchX + 40, 10, kHatchX + 51, 13, gun0);
    rivet(c, kHatchX + 53, 26, gun3, ink);
    rivet(c, kHatchX + 57, 36, gun3, ink);
    // Red warning lights on the near side of the rim.
    for (int dx : {-30, -10, 10, 30}) {
        c.set(kHatchX + dx, 30 - (dx * dx) / 250, red2);
        c.set(kHatchX + dx + 1, 30 - (dx * dx) / 250, red0);
    }
}

void backWall(Canvas& c) {
    // Dark under the curve of the hull and towards the floor; the lamps do the rest.
    for (int y = kCeilingBottom + 5; y < kBaseboardTop; ++y) {
        double t = y < 120 ? 0.25 + (y - 35) * 0.006 : 0.75 - (y - 120) * 0.006;
        for (int x = 0; x < W; ++x) c.set(x, y, pick({ink, gun0, gun1}, t, x, y));
    }
    // Riveted panels between the hull frames.
    const int frames[] = {72, 130, 176, 222, 268, 325};
    for (int i = 0; i + 1 < 6; ++i) {
        int x0 = frames[i] + 4, x1 = frames[i + 1] - 4;
        for (int y0 : {40, 122}) {
            int y1 = y0 == 40 ? 118 : kBaseboardTop - 4;
            c.fillRect(x0, y0, x1, y0, gun1);
            c.fillRect(x0, y0, x0, y1, gun1);
            c.fillRect(x0 + 1, y1, x1, y1, ink);
            c.fillRect(x1, y0 + 1, x1, y1, ink);
            for (int x = x0 + 3; x < x1 - 1; x += 6) {
                rivet(c, x, y0 + 2, gun2, ink);
                rivet(c, x, y1 - 3, gun1, ink);
            }
        }
    }
    for (int fx : frames) {
        c.fillRect(fx - 3, kCeilingBottom + 5, fx + 3, kBaseboardTop, gun0);
        c.fillRect(fx - 3, kCeilingBottom + 5, fx - 2, kBaseboardTop, gun1);
        c.fillRect(fx + 3, kCeilingBottom + 5, fx + 3, kBaseboardTop, ink);
        for (int y = 40; y < kBaseboardTop; y += 9) rivet(c, fx, y, gun2, ink);
    }
    // Grime and rust weeping from the seams.
    Rng rng(0xBA11);
    for (int i = 0; i < 40; ++i) {
        int x = rng.integer(76, 320), y = rng.integer(40, 190), len = rng.integer(5, 22);
        Rgba col = i % 3 == 0 ? rust0 : ink;
        for (int k = 0; k < len; ++k)
            if (bayer(x, y + k) < 0.9 - k / double(len)) c.set(x, y + k, col);
    }
}

void wallPipes(Canvas& c) {
    pipeH(c, 72, 325, 46, 7, kSteelPipe);
    pipeH(c, 72, 325, 55, 4, kRustPipe);
    for (int x : {100, 150, 246, 300}) {  // clamps
        c.fillRect(x, 44, x + 3, 60, gun0);
        c.fillRect(x, 44, x, 60, gun2);
    }
    // A valve wheel on the big pipe.
    c.fillEllipse(152, 49, 6, 6, red0);
    c.fillEllipse(152, 49, 4, 4, gun0);
    c.line(146, 49, 158, 49, red1);
    c.line(152, 43, 152, 55, red1);
    c.set(148, 45, red2);
    // A drop pipe into the floor by the right frame.
    pipeV(c, 312, 60, kBaseboardTop + 4, 6, kSteelPipe);
    c.fillRect(310, 100, 319, 103, gun0);
    c.fillRect(310, 100, 319, 100, gun3);
}

void bulkheadLamp(Canvas& c, int x, int y) {
    c.fillRect(x - 6, y - 8, x + 6, y - 6, gun0);
    c.fillRect(x - 6, y - 8, x + 6, y - 8, gun2);
    c.fillEllipse(x, y, 6, 5, ochre2);
    c.fillEllipse(x - 1, y - 1, 4, 3, ochre3);
    c.fillRect(x - 2, y - 2, x - 1, y - 2, white);
    for (int dx = -4; dx <= 4; dx += 4) c.line(x + dx, y - 5, x + dx, y + 5, ink);
    c.line(x - 6, y, x + 6, y, ink);
}

void lampLight(Canvas& c) {
    for (int x : {104, 292}) {
        warmLight(c, x, 74, 52, 44, 1.2);
        light(c, x, 70, 30, 22, 1, 0.8);
        // The pool the lamp throws on the deck below.
        warmLight(c, x, 228, 70, 18, 1.0);
    }
    // A cold shaft of moonlight down from the hatch.
    lightPolygon(c, {{kHatchX - 40, 26}, {kHatchX + 40, 26}, {kHatchX + 66, kBaseboardTop}, {kHatchX - 66, kBaseboardTop}},
                 1, 0.8, {kHatchX, 20}, 200);
}

void depthMonitor(Canvas& c, int x0, int y0) {
    // A seismic trace and a depth bar: the drill's readout.
    bevelBox(c, x0, y0, x0 + 46, y0 + 34, gun1, gun3, ink);
    c.fillRect(x0 + 3, y0 + 3, x0 + 43, y0 + 25, ink);
    c.fillRect(x0 + 4, y0 + 4, x0 + 42, y0 + 24, toxic0);
    for (int gx = x0 + 8; gx < x0 + 42; gx += 8) c.line(gx, y0 + 4, gx, y0 + 24, night);
    int prev = y0 + 14;
    Rng rng(7);
    for (int x = x0 + 5; x <= x0 + 41; ++x) {
        int yy = y0 + 14 + ((x % 9 < 4) ? rng.integer(-7, 7) : rng.integer(-2, 2));
        c.line(x - 1, prev, x, yy, toxic2);
        prev = yy;
    }
    c.set(x0 + 41, prev, white);
    for (int i = 0; i < 5; ++i) c.fillRect(x0 + 4 + i * 5, y0 + 28, x0 + 7 + i * 5, y0 + 30, i < 3 ? toxic1 : red1);
    c.fillRect(x0 + 34, y0 + 27, x0 + 41, y0 + 31, gun0);
    c.set(x0 + 35, y0 + 28, red2);
}

void gaugeCluster(Canvas& c, int x0, int y0) {
    bevelBox(c, x0, y0, x0 + 36, y0 + 20, gun1, gun2, ink);
    for (int i = 0; i < 3; ++i) {
        int cx = x0 + 7 + i * 11, cy = y0 + 9;
        c.fillEllipse(cx, cy, 4, 4, ink);
        c.fillEllipse(cx, cy, 3, 3, ochre3);
        c.line(cx, cy, cx + (i == 1 ? 2 : -2), cy - 2, red0);
        c.set(cx - 2, cy - 2, white);
    }
    c.fillRect(x0 + 4, y0 + 16, x0 + 32, y0 + 17, gun0);
    c.set(x0 + 6, y0 + 16, toxic2);
    c.set(x0 + 9, y0 + 16, toxic2);
    c.set(x0 + 12, y0 + 16, red2);
}

void upSign(Canvas& c, int cx, int y0) {
    // Chevrons pointing up at the hatch, on a hazard-framed plate.
    hazardStripes(c, cx - 18, y0, cx + 18, y0 + 30, 4);
    bevelBox(c, cx - 15, y0 + 3, cx + 15, y0 + 27, gun0, gun1, ink);
    for (int i = 0; i < 3; ++i) {
        int y = y0 + 7 + i * 6;
        c.line(cx - 9, y + 5, cx, y, i == 0 ? red2 : red1, 2);
        c.line(cx, y, cx + 9, y + 5, i == 0 ? red2 : red1, 2);
    }
}

void baseboard(Canvas& c) {
    c.fillRect(0, kBaseboardTop, W - 1, kFloorTop - 1, gun0);
    c.fillRect(0, kBaseboardTop, W - 1, kBaseboardTop, gun2);
    for (int x = 80; x < 320; x += 12) {  // floor-level vents
        c.fillRect(x, kBaseboardTop + 4, x + 7, kBaseboardTop + 4, ink);
        c.fillRect(x, kBaseboardTop + 7, x + 7, kBaseboardTop + 7, ink);
        c.fillRect(x, kBaseboardTop + 5, x + 7, kBaseboardTop + 5, gun1);
    }
    c.fillRect(0, kFloorTop - 1, W - 1, kFloorTop - 1, ink);
}

void deck(Canvas& c) {
    // Steel deck plates seen at an angle: the seams crowd together towards the back and the
    // long seams lean in towards the middle. Darker at the back, under the wall.
    verticalRamp(c, 0, kFloorTop, W - 1, H - 1, {ink, gun0, gun1}, 0.45, 0.8);
    std::vector<int> seams;
    for (double y = kFloorTop + 7, gap = 8; y < H; gap *= 1.28, y += gap) seams.push_back(int(y));
    for (int y : seams) {
        c.fillRect(0, y, W - 1, y, ink);
        c.fillRect(0, y + 1, W - 1, y + 1, gun1);
    }
    for (int i = -4; i <= 4; ++i) {
        int xFront = 200 + i * 64;
        int xBack = 200 + static_cast<int>(i * 64 * 0.8);
        c.line(xBack, kFloorTop, xFront, H - 1, ink);
        c.line(xBack + 1, kFloorTop, xFront + 1, H - 1, gun1);
    }
    // Scuffs where boots and crates have dragged, and oil stains.
    Rng rng(0xDEC);
    for (int i = 0; i < 30; ++i) {
        int x = rng.integer(80, 320), y = rng.integer(kFloorTop + 4, H - 4), len = rng.integer(3, 8);
        c.fillRect(x, y, x + len, y, gun2);
    }
    for (int i = 0; i < 5; ++i) light(c, rng.integer(90, 310), rng.integer(226, 296), rng.integer(6, 14), 3, -1, 1.5);
    // Contact shadow under the wall.
    for (int y = kFloorTop; y < kFloorTop + 6; ++y)
        for (int x = 0; x < W; ++x)
            if (bayer(x, y) < 1.0 - (y - kFloorTop) / 6.0) c.set(x, y, shade(c.get(x, y), -1));
}

void jumpPad(Canvas& c) {
    const int cx = (kPadX0 + kPadX1) / 2, rx = (kPadX1 - kPadX0) / 2;
    const int cy = kPadY0 + 18, ry = 18;
    // Red light spilling onto the deck around it.
    for (int y = kPadY0 - 8; y <= kPadY1 + 8; ++y)
        for (int x = kPadX0 - 16; x <= kPadX1 + 16; ++x) {
            double dx = (x - cx) / (rx + 16.0), dy = (y - cy - 2) / (ry + 10.0);
            double d = dx * dx + dy * dy;
            if (d < 1.0 && (1.0 - d) * 0.35 > bayer(x, y) && c.get(x, y) != ink) c.set(x, y, red0);
        }
    // The plinth's front lip, then the top ring and the pad itself.
    c.fillEllipse(cx, cy + 3, rx, ry, ink);
    c.fillEllipse(cx, cy + 2, rx - 1, ry, gun0);
    c.fillEllipse(cx, cy, rx, ry, ink);
    c.fillEllipse(cx, cy, rx - 1, ry - 1, gun2);
    c.fillEllipse(cx + 1, cy + 1, rx - 3, ry - 2, gun1);
    c.fillEllipse(cx, cy, rx - 7, ry - 4, ink);
    c.fillEllipse(cx, cy, rx - 8, ry - 5, red0);
    c.fillEllipse(cx - 2, cy - 1, rx - 14, ry - 7, red1);
    c.fillEllipse(cx - 2, cy - 1, rx - 30, ry - 10, red0);
    c.fillEllipse(cx - 3, cy - 2, rx - 36, ry - 12, red1);
    // Lamps round the rim, lit on the far side.
    for (int i = 0; i < 12; ++i) {
        double a = i * 3.14159265 / 6;
        int lx = cx + static_cast<int>(std::cos(a) * (rx - 3.5)), ly = cy + static_cast<int>(std::sin(a) * (ry - 2.0));
        c.set(lx, ly, i > 6 && i < 12 ? red2 : red1);
        c.set(lx + 1, ly, red0);
    }
    // Chevrons: this pad throws you up.
    for (int i = 0; i < 2; ++i) {
        int y = cy - 4 + i * 6;
        c.line(cx - 12, y + 4, cx - 2, y - 1, i == 0 ? red2 : rust2, 2);
        c.line(cx - 2, y - 1, cx + 8, y + 4, i == 0 ? red2 : rust2, 2);
    }
    // A hard highlight along the upper-left rim.
    for (int i = 0; i < 40; ++i) {
        double a = 3.14159265 + 0.35 + i * 0.03;
        c.set(cx + static_cast<int>(std::cos(a) * (rx - 1)), cy + static_cast<int>(std::sin(a) * (ry - 1)), gun3);
    }
}

// The drill engine filling the left of the cabin down to the floor.
void drillEngine(Canvas& c, const Noise& grime) {
    for (int y = 24; y < H; ++y)
        for (int x = 0; x <= kLeftEdge; ++x) {
            double t = 0.4 + 0.12 * grime.fbm(x / 11.0, y / 17.0, 3) - 0.003 * (kLeftEdge - x) - (y > 200 ? (y - 200) * 0.002 : 0);
            c.set(x, y, pick({gun0, gun1, gun2}, t, x, y));
        }
    c.fillRect(kLeftEdge - 1, 24, kLeftEdge, H - 1, gun3);
    c.fillRect(kLeftEdge + 1, 24, kLeftEdge + 1, H - 1, ink);
    // The great gear of the drill head drive.
    const int gx = 34, gy = 96;
    for (int t = 0; t < 16; ++t) {
        double a = t * 3.14159265 / 8;
        int tx = gx + static_cast<int>(std::lround(std::cos(a) * 28)), ty = gy + static_cast<int>(std::lround(std::sin(a) * 28));
        c.fillRect(tx - 3, ty - 3, tx + 3, ty + 3, ink);
        c.fillRect(tx - 2, ty - 2, tx + 2, ty + 2, t < 8 ? gun1 : gun2);
        c.set(tx - 2, ty - 2, gun3);
    }
    c.fillEllipse(gx, gy, 26, 26, ink);
    c.fillEllipse(gx, gy, 25, 25, gun1);
    c.fillEllipse(gx - 2, gy - 2, 21, 21, gun2);
    c.fillEllipse(gx, gy, 20, 20, gun1);
    c.fillEllipse(gx, gy, 9, 9, ink);
    c.fillEllipse(gx - 1, gy - 1, 7, 7, rust1);
    c.fillEllipse(gx - 2, gy - 2, 3, 3, rust3);
    for (int s = 0; s < 6; ++s) {
        double a = s * 3.14159265 / 3 + 0.3;
        c.line(gx + static_cast<int>(std::cos(a) * 10), gy + static_cast<int>(std::sin(a) * 10),
               gx + static_cast<int>(std::cos(a) * 19), gy + static_cast<int>(std::sin(a) * 19), gun0, 3);
    }
    light(c, gx - 10, gy - 12, 16, 12, 1);
    // Cooling vents and a pressure block below.
    bevelBox(c, 6, 136, 64, 180, gun1, gun2, ink);
    for (int y = 141; y < 176; y += 5) c.fillRect(11, y, 59, y + 1, ink);
    for (int y = 142; y < 176; y += 5) c.fillRect(11, y + 1, 59, y + 1, gun0);
    c.fillRect(6, 184, 64, 190, gun0);
    hazardStripes(c, 6, 184, 64, 190, 4);
    // Pistons into the floor.
    for (int px : {14, 40}) {
        pipeV(c, px, 192, 262, 9, {gun1, gun2, gun3, white});
        c.fillRect(px - 3, 262, px + 12, 276, gun0);
        c.fillRect(px - 3, 262, px + 12, 262, gun2);
        c.fillRect(px + 12, 263, px + 12, 276, ink);
    }
    // A status lamp column on the edge that faces the deck.
    for (int i = 0; i < 4; ++i) {
        c.fillRect(66, 140 + i * 8, 69, 143 + i * 8, ink);
        c.fillRect(66, 140 + i * 8, 68, 142 + i * 8, i == 0 ? red1 : toxic1);
        c.set(66, 140 + i * 8, i == 0 ? red2 : toxic2);
    }
    // Where it meets the deck: a plinth edged with warning stripes.
    c.fillRect(0, 282, kLeftEdge, H - 1, gun0);
    hazardStripes(c, 0, 284, kLeftEdge, 290, 4);
    c.fillRect(0, 282, kLeftEdge, 282, gun2);
    hazardStripes(c, kLeftEdge - 4, 200, kLeftEdge - 2, H - 1, 4);
    // Rust weeping down from the bolts.
    Rng rng(11);
    for (int i = 0; i < 14; ++i) {
        int x = rng.integer(4, 66), y = rng.integer(40, 240), len = rng.integer(4, 14);
        for (int k = 0; k < len; ++k)
            if (bayer(x, y + k) < 1.0 - k / double(len)) c.set(x, y + k, k == 0 ? rust2 : rust1);
    }
}

// The control console on the right, its desk reaching over the floor.
void console(Canvas& c, const Noise& grime) {
    for (int y = 24; y < H; ++y)
        for (int x = kRightEdge; x < W; ++x) {
            double t = 0.36 + 0.12 * grime.fbm(x / 12.0, y / 15.0, 3);
            c.set(x, y, pick({gun0, gun1, gun2}, t, x, y));
        }
    c.fillRect(kRightEdge, 24, kRightEdge + 1, H - 1, gun3);
    c.fillRect(kRightEdge - 1, 24, kRightEdge - 1, H - 1, ink);
    // Two screens: a radar sweep and a depth bar.
    bevelBox(c, 334, 52, 392, 100, gun1, gun3, ink);
    c.fillRect(338, 56, 388, 96, ink);
    c.fillEllipse(362, 76, 18, 18, toxic0);
    c.fillEllipse(362, 76, 12, 12, ink);
    c.fillEllipse(362, 76, 11, 11, toxic0);
    c.fillEllipse(362, 76, 5, 5, ink);
    c.fillEllipse(362, 76, 4, 4, toxic0);
    c.line(362, 76, 376, 66, toxic2);
    c.line(362, 76, 375, 64, toxic1);
    c.set(370, 84, toxic2);
    c.set(353, 69, toxic2);
    c.line(344, 76, 380, 76, toxic1);
    c.line(362, 58, 362, 94, toxic1);
    bevelBox(c, 334, 108, 392, 130, gun1, gun2, ink);
    c.fillRect(338, 112, 388, 126, ink);
    for (int i = 0; i < 9; ++i) c.fillRect(340 + i * 5, 115, 343 + i * 5, 123, i < 6 ? ochre2 : night);
    // The sloped desk with its buttons and levers.
    c.fillPolygon({{kRightEdge + 2, 150}, {W, 142}, {W, 166}, {kRightEdge + 2, 170}}, gun2);
    c.line(kRightEdge + 2, 150, W, 142, gun3);
    c.line(kRightEdge + 2, 170, W, 166, ink);
    const Rgba buttons[] = {red1, toxic1, yellow, toxic1, red1, steel2};
    for (int i = 0; i < 6; ++i) {
        int bx = 334 + i * 10, by = 156 - i * 1;
        c.fillRect(bx, by, bx + 5, by + 3, ink);
        c.fillRect(bx, by, bx + 4, by + 2, buttons[i]);
        c.set(bx, by, shade(buttons[i], 1));
    }
    for (int i = 0; i < 2; ++i) {
        int lx = 344 + i * 30;
        c.line(lx, 148, lx - 5, 130, gun3, 2);
        c.fillEllipse(lx - 5, 129, 3, 3, red1);
        c.set(lx - 6, 128, red2);
    }
    bevelBox(c, kRightEdge + 2, 172, W - 1, 281, gun1, gun2, ink);
    for (int y = 180; y < 270; y += 30) {
        bevelBox(c, 336, y, 388, y + 24, gun1, gun2, gun0);
        c.fillRect(356, y + 10, 368, y + 12, ink);
        c.fillRect(356, y + 10, 368, y + 10, gun3);
    }
    c.fillRect(kRightEdge, 282, W - 1, H - 1, gun0);
    c.fillRect(kRightEdge, 282, W - 1, 282, gun2);
    hazardStripes(c, kRightEdge, 284, W - 1, 290, 4);
    hazardStripes(c, kRightEdge + 2, 200, kRightEdge + 4, H - 1, 4);
    light(c, 362, 76, 34, 34, 1, 0.7);
}

Canvas drawDrillpod() {
    Canvas c(W, H, ink);
    Noise grime(0xD411);
    ceiling(c);
    backWall(c);
    wallPipes(c);
    gaugeCluster(c, 86, 132);
    depthMonitor(c, 236, 128);
    upSign(c, kHatchX, 76);
    baseboard(c);
    deck(c);
    lampLight(c);
    bulkheadLamp(c, 104, 70);
    bulkheadLamp(c, 292, 70);
    hatch(c);
    jumpPad(c);
    drillEngine(c, grime);
    console(c, grime);
    return c;
}

// Over the actors: pipes and struts along the top, the outer frames of the engine and the
// console at the sides. The walkable deck stays clear.
Canvas drawDrillpodForeground() {
    Canvas c(W, H);
    // The pipes along the top part round the hatch.
    pipeH(c, 0, 140, 0, 9, kSteelPipe);
    pipeH(c, 258, W - 1, 0, 9, kSteelPipe);
    pipeH(c, 0, 124, 10, 5, kRustPipe);
    pipeH(c, 274, W - 1, 10, 5, kRustPipe);
    for (int x : {136, 254}) bevelBox(c, x, 0, x + 7, 11, gun1, gun2, ink);
    for (int x : {30, 120, 280, 370}) {
        c.fillRect(x, 0, x + 5, 17, gun0);
        c.fillRect(x, 0, x, 17, gun2);
        c.fillRect(x + 5, 0, x + 5, 17, ink);
        rivet(c, x + 2, 14, gun3, ink);
    }
    // Corner struts.
    c.fillPolygon({{0, 16}, {14, 16}, {52, 54}, {52, 64}, {44, 64}, {0, 24}}, gun1);
    c.line(0, 16, 14, 16, gun3);
    c.line(14, 16, 52, 54, gun3);
    c.line(0, 24, 44, 64, ink);
    c.fillPolygon({{W, 16}, {W - 14, 16}, {W - 52, 54}, {W - 52, 64}, {W - 44, 64}, {W, 24}}, gun1);
    c.line(W - 14, 16, W - 52, 54, gun2);
    c.line(W, 24, W - 44, 64, ink);
    // Side frames of the machinery, in front of everything.
    pipeV(c, 0, 17, H - 1, 8, kSteelPipe);
    pipeV(c, 9, 230, H - 1, 5, kRustPipe);
    pipeV(c, W - 9, 17, H - 1, 8, kSteelPipe);
    pipeV(c, W - 15, 230, H - 1, 5, kRustPipe);
    for (int y : {60, 140, 220}) {
        c.fillRect(0, y, 12, y + 4, gun0);
        c.fillRect(0, y, 12, y, gun2);
        c.fillRect(W - 13, y, W - 1, y + 4, gun0);
        c.fillRect(W - 13, y, W - 1, y, gun2);
    }
    return c;
}

const RegisterPicture drillpod({"Gfx\\Rooms\\imgDrillpod.png", W, H, PngKind::Rgba, W, H, 1, 0, 0, drawDrillpod});
const RegisterPicture drillpodFg({"Gfx\\Rooms\\imgDrillpodForeground.png", W, H, PngKind::Rgba, W, H, 1, 0, 0,
                                  drawDrillpodForeground});

}  // namespace
