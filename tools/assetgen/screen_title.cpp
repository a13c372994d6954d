// The title screen: the chrome logo over the battle robot standing in the moonlit graveyard,
// the drillpod's lamplight pouring out of the hatch behind it. The robot is the one the player
// steers, in its fighting guard, drawn larger.

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog.h"
#include "palette.h"
#include "rng.h"
#include "hero_robot.h"
#include "screen_logo.h"
#include "screen_paint.h"
#include "text.h"

namespace {

using screen::bayer;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kHorizon = 196;

void sky(Canvas& c) {
    screen::verticalBands(c, 0, kHorizon, {pal::ink, pal::night, pal::dusk0, pal::dusk1, pal::dusk2});
    Rng rng(0x7171e);
    for (int i = 0; i < 140; ++i) {
        int x = rng.integer(0, kWidth - 1), y = rng.integer(0, kHorizon - 40);
        Rgba star = rng.integer(0, 5) == 0 ? pal::white : (rng.integer(0, 1) ? pal::dusk3 : pal::steel2);
        c.set(x, y, star);
        if (rng.integer(0, 12) == 0) {
            c.set(x - 1, y, pal::dusk2);
            c.set(x + 1, y, pal::dusk2);
            c.set(x, y - 1, pal::dusk2);
            c.set(x, y + 1, pal::dusk2);
        }
    }
}

void moon(Canvas& c, int cx, int cy, int r) {
    // Halo first, then the disc lit from its upper left with a few dark seas.
    for (int y = cy - r - 8; y <= cy + r + 8; ++y)
        for (int x = cx - r - 8; x <= cx + r + 8; ++x) {
            double d = std::hypot(x - cx, y - cy);
            if (d > r && d < r + 8 && (d - r) / 8.0 < bayer(x, y) * 0.9 && ((x + y) & 1))
                c.set(x, y, pal::dusk2);
        }
    screen::Mask disc(c.width(), c.height());
    disc.ellipse(cx, cy, r, r);
    screen::paintPart(c, disc, {pal::ochre1, pal::ochre2, pal::ochre3, pal::white, pal::ochre1},
                      screen::Finish::Round, false);
    const int seas[][3] = {{-8, -4, 6}, {6, 6, 8}, {-4, 12, 4}, {10, -10, 3}, {-14, 6, 3}};
    for (auto& s : seas) {
        screen::Mask sea(c.width(), c.height());
        sea.ellipse(cx + s[0], cy + s[1], s[2], s[2] - 1);
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (sea.has(x, y) && disc.has(x, y)) {
                    Rgba now = c.get(x, y);
                    c.set(x, y, now == pal::white || now == pal::ochre3 ? pal::ochre2 : pal::ochre1);
                }
    }
}

void monolith(Canvas& c) {
    // The far black slab under its own red glow, where the journey ends.
    for (int y = 120; y <= kHorizon; ++y)
        for (int x = 318; x <= 372; ++x) {
            double d = std::hypot((x - 345) / 27.0, (y - 150) / 40.0);
            if (d < 1.0 && bayer(x, y) > d * 0.9 + 0.2) c.set(x, y, pal::red0);
        }
    c.fillPolygon({{334, 128}, {352, 124}, {356, kHorizon}, {330, kHorizon}}, pal::ink);
    c.line(334, 129, 331, kHorizon - 1, pal::red0);
}

void graveyardHills(Canvas& c) {
    // Far hill, then the near ridge with tombstones, crosses and a dead tree.
    for (int x = 0; x < kWidth; ++x) {
        int far = kHorizon - 10 - int(6 * std::sin(x * 0.021) + 4 * std::sin(x * 0.057 + 1.0));
        for (int y = far; y <= kHorizon + 4; ++y) c.set(x, y, pal::dusk0);
        int near = kHorizon - int(3 * std::sin(x * 0.03 + 2.0) + 2 * std::sin(x * 0.11));
        for (int y = near; y <= kHorizon + 14; ++y) c.set(x, y, pal::night);
    }
    Rng rng(0x9a7e);
    for (int x = 8; x < kWidth - 8; x += rng.integer(14, 30)) {
        if (x > 150 && x < 250) continue;  // the robot stands here
        int base = kHorizon - 1;
        int kind = rng.integer(0, 3);
        if (kind == 0) {  // cross
            c.fillRect(x, base - 14, x + 1, base, pal::night);
            c.fillRect(x - 3, base - 11, x + 4, base - 10, pal::night);
        } else if (kind == 1) {  // rounded stone
            c.fillRect(x - 3, base - 8, x + 3, base, pal::night);
            c.fillEllipse(x, base - 8, 3, 3, pal::night);
        } else if (kind == 2) {  // leaning slab
            c.fillPolygon({{x - 3, base + 1}, {x - 1, base - 11}, {x + 5, base - 10}, {x + 4, base + 1}}, pal::night);
        } else {  // small stone
            c.fillRect(x - 2, base - 5, x + 2, base, pal::night);
        }
    }
    // A dead tree on the left ridge.
    c.line(40, kHorizon, 44, kHorizon - 40, pal::night, 3);
    c.line(43, kHorizon - 26, 30, kHorizon - 38, pal::night, 2);
    c.line(44, kHorizon - 34, 56, kHorizon - 50, pal::night, 2);
    c.line(31, kHorizon - 37, 26, kHorizon - 46, pal::night);
    c.line(55, kHorizon - 48, 62, kHorizon - 52, pal::night);
    c.line(50, kHorizon - 42, 52, kHorizon - 30, pal::night);
}

void ground(Canvas& c) {
    screen::verticalBands(c, kHorizon + 14, kHeight - 1, {pal::dusk0, pal::dusk1, pal::dusk0, pal::night});
    Rng rng(0x6e0d);
    // Pebbles lit from the upper left, larger towards the viewer.
    for (int i = 0; i < 34; ++i) {
        int y = rng.integer(kHorizon + 20, kHeight - 30);
        int x = rng.integer(0, kWidth - 1);
        int r = 1 + (y - kHorizon) / 45 + rng.integer(0, 1);
        int ry = std::max(1, r / 2 + 1);
        c.fillEllipse(x + 1, y + 1, r + 1, ry, pal::night);
        c.fillEllipse(x, y, r + 1, ry, pal::dusk1);
        c.fillRect(x - r, y - ry + 1, x, y - ry + 1, pal::dusk2);
        c.set(x - r, y - ry + 1, pal::dusk3);
    }
    // Cracks running out from the broken ground around the hatch.
    for (int i = 0; i < 7; ++i) {
        double a = -0.35 + i * 0.5 + rng.range(-0.15, 0.15);
        int x = 200 + static_cast<int>(std::cos(a) * 60), y = 246 + static_cast<int>(std::sin(a) * 12);
        if (i >= 4) {
            x = 200 - static_cast<int>(std::cos(a - 2.0) * 62);
            y = 246 + static_cast<int>(std::sin(a - 2.0) * 12);
        }
        int dir = x < 200 ? -1 : 1;
        for (int step = 0; step < 5; ++step) {
            int nx = x + dir * rng.integer(6, 12), ny = y + rng.integer(-4, 5);
            c.line(x, y, nx, ny, pal::night);
            c.set(nx, ny + 1, pal::dusk2);
            x = nx;
            y = ny;
        }
    }
}

void hatchLight(Canvas& c, int cx, int cy) {
    // Warm light rising from the open hatch behind the robot, dithered out as it climbs.
    for (int y = 60; y <= cy; ++y) {
        double t = double(cy - y) / (cy - 60);  // 0 at the hatch, 1 high up
        int half = 72 + int(t * 20);  // wider than the stance, so it frames both legs
        for (int x = cx - half; x <= cx + half; ++x) {
            double edge = std::abs(x - cx) / double(half);
            double strength = (1.0 - t) * (1.0 - edge * edge);
            if (strength > 0.55 + bayer(x, y) * 0.3) c.set(x, y, pal::ochre1);
            else if (strength > 0.2 + bayer(x, y) * 0.4 && ((x ^ y) & 1)) c.set(x, y, pal::ochre0);
        }
    }
    screen::Mask rim(c.width(), c.height());
    rim.ellipse(cx, cy, 64, 12);
    screen::Mask pit(c.width(), c.height());
    pit.ellipse(cx, cy + 1, 58, 9);
    for (int y = cy - 14; y <= cy + 14; ++y)
        for (int x = cx - 66; x <= cx + 66; ++x) {
            if (pit.has(x, y)) {
                double d = std::hypot((x - cx) / 58.0, (y - cy - 1) / 9.0);
                c.set(x, y, d < 0.55 ? pal::ochre3 : (d < 0.8 ? pal::ochre2 : pal::ochre1));
            } else if (rim.has(x, y)) {
                c.set(x, y, y < cy ? pal::dusk2 : pal::ink);
            }
        }
}

// The robot facing right, as the title stands it over the hatch.
Canvas titleRobot() {
    hero::Pose guard;
    guard.farWrist = {-26, -70};
    guard.nearWrist = {-13, -63};
    guard.lean = 6;
    const Canvas big = hero::drawRobotLarge(guard, 1.9);
    Canvas mirrored(big.width(), big.height());
    mirrored.blit(big, 0, 0, true);
    return mirrored;
}

int lowestRow(const Canvas& c) {
    int sole = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.get(x, y).a) sole = y;
    return sole;
}

// The middle of the robot's stance on the screen: the hatch and its light are centred on it,
// so the glow rises evenly behind both legs.
int stanceMiddle(const Canvas& robot, int left) {
    const int sole = lowestRow(robot);
    int first = robot.width(), last = -1;
    for (int y = sole - 30; y <= sole; ++y)
        for (int x = 0; x < robot.width(); ++x)
            if (robot.get(x, y).a) first = std::min(first, x), last = std::max(last, x);
    return left + (first + last) / 2;
}

void hero(Canvas& c, const Canvas& robot, int left, int groundY) {
    const int sole = lowestRow(robot);
    const int cx = stanceMiddle(robot, left);
    // A contact shadow, dense under the feet and dithered out at its ends.
    for (int y = -7; y <= 7; ++y)
        for (int x = -70; x <= 70; ++x) {
            const double d = (x * x) / (70.0 * 70.0) + (y * y) / (7.0 * 7.0);
            if (d < 1.0 && (d < 0.5 || ((x + y) & 1))) c.set(cx + x, groundY + y, pal::ink);
        }
    c.blit(robot, left, groundY - sole);
    // The hatch's warm light catches both sides of both legs, just inside their outline,
    // strongest at the feet and dithered out towards the knees.
    const int top = groundY - 52;
    const Canvas lit = c;
    auto outside = [&](int x, int y) {
        const int rx = x - left, ry = y - groundY + sole;
        return rx < 0 || rx >= robot.width() || ry < 0 || ry >= robot.height() || robot.get(rx, ry).a == 0;
    };
    for (int y = top; y <= groundY - 3; ++y)
        for (int x = cx - 80; x <= cx + 80; ++x) {
            if (outside(x, y) || lit.get(x, y) == pal::ink) continue;
            bool rim = false;
            for (int d = 1; d <= 2; ++d)
                rim = rim || (outside(x - d - 1, y) && lit.get(x - d, y) == pal::ink) ||
                      (outside(x + d + 1, y) && lit.get(x + d, y) == pal::ink);
            if (!rim) continue;
            const double strength = double(y - top) / (groundY - top);
            if (strength > bayer(x, y)) c.set(x, y, strength > 0.7 ? pal::ochre3 : pal::ochre2);
        }
}

void pressAnyKey(Canvas& c) {
    const std::string line = "PRESS ANY KEY";
    int x = (kWidth - textWidth(line)) / 2, y = 276;
    // A dark plate with chevrons either side keeps the line readable over the ground.
    c.fillRect(x - 26, y + 1, x + textWidth(line) + 25, y + 15, pal::ink);
    c.fillRect(x - 26, y + 1, x + textWidth(line) + 25, y + 1, pal::dusk1);
    for (int i = 0; i < 3; ++i) {
        c.line(x - 20 + i * 4, y + 5, x - 17 + i * 4, y + 8, i == 2 ? pal::yellow : pal::ochre1);
        c.line(x - 17 + i * 4, y + 8, x - 20 + i * 4, y + 11, i == 2 ? pal::yellow : pal::ochre1);
        int rx = x + textWidth(line) + 19 - i * 4;
        c.line(rx, y + 5, rx - 3, y + 8, i == 2 ? pal::yellow : pal::ochre1);
        c.line(rx - 3, y + 8, rx, y + 11, i == 2 ? pal::yellow : pal::ochre1);
    }
    screen::shadowText(c, line, x, y, pal::yellow, pal::rust0);
}

Canvas titleScreen() {
    Canvas c(kWidth, kHeight, pal::ink);
    sky(c);
    moon(c, 70, 112, 26);
    monolith(c);
    graveyardHills(c);
    ground(c);
    // Mirrored, the robot faces right: the way the journey goes, towards the monolith.
    const Canvas robot = titleRobot();
    const int left = 200 - (robot.width() - 1 - robot.width() / 2);
    hatchLight(c, stanceMiddle(robot, left), 246);
    hero(c, robot, left, 262);
    int logoWidth = 10 * screen::kLogoLetterWidth + 9 * screen::kLogoGap;
    screen::drawLogo(c, (kWidth - logoWidth - 4) / 2, 12);
    pressAnyKey(c);
    return c;
}

const RegisterPicture title({"Gfx\\Intro\\titleScreen.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1,
                             0, 0, titleScreen});

}  // namespace
