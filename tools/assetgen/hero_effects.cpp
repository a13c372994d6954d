// The battle robot's shadow, its electroblast with the blast's glow and burst, and the white
// impact star of a landed punch.

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalog.h"
#include "palette.h"
#include "rng.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

Rgba withAlpha(Rgba c, int alpha) {
    c.a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
    return c;
}

// ---- Shadow -----------------------------------------------------------------------------

// A soft dark ellipse centred on the feet: darker in the middle, thinning out at the rim.
Canvas shadow() {
    Canvas c(116, 130);
    const int cx = 58, cy = 116;
    const double rx = 31.5, ry = 7.5;
    for (int y = cy - 9; y <= cy + 9; ++y)
        for (int x = cx - 34; x <= cx + 34; ++x) {
            const double t = std::hypot((x - cx) / rx, (y - cy) / ry);
            if (t >= 1.0) continue;
            int alpha = t < 0.5 ? 225 : t < 0.75 ? 180 : t < 0.9 ? 130 : 80;
            if (t >= 0.9 && ((x + y) & 1)) continue;  // dithered rim
            c.set(x, y, withAlpha(pal::ink, alpha));
        }
    return c;
}

// ---- Electroblast -----------------------------------------------------------------------

// A jagged path from a to b: `steps` segments, each inner point knocked up or down.
std::vector<std::pair<int, int>> zigzag(Rng& rng, int ax, int ay, int bx, int by, int steps, int jitter) {
    std::vector<std::pair<int, int>> points{{ax, ay}};
    for (int i = 1; i < steps; ++i) {
        const double t = double(i) / steps;
        points.push_back({static_cast<int>(std::lround(ax + (bx - ax) * t)),
                          static_cast<int>(std::lround(ay + (by - ay) * t)) + rng.integer(-jitter, jitter)});
    }
    points.push_back({bx, by});
    return points;
}

void polyline(Canvas& c, const std::vector<std::pair<int, int>>& points, Rgba colour, int thickness = 1) {
    for (size_t i = 0; i + 1 < points.size(); ++i)
        c.line(points[i].first, points[i].second, points[i + 1].first, points[i + 1].second, colour, thickness);
}

// The bolt flies left: a blazing head, a body of energy tapering off to the right, a white
// zigzag of lightning down its middle and sparks crackling off its sides.
Canvas blast() {
    Canvas c(48, 17);
    Rng rng(0xB1A57);
    const int mid = 8;

    // Sparks first, so the body covers their roots.
    const int sparkX[4] = {14, 21, 28, 35};
    for (int i = 0; i < 4; ++i) {
        const int dir = (i % 2) ? 1 : -1;
        auto spark = zigzag(rng, sparkX[i], mid, sparkX[i] + 5, mid + dir * (6 - i), 3, 1);
        polyline(c, spark, i < 2 ? pal::glow : pal::steel3);
    }
    // The body: a wedge from the head to the tail, its rim dithered into the air.
    for (int x = 4; x <= 45; ++x) {
        const double h = 4.6 - 3.6 * (x - 4) / 41.0;
        for (int y = 0; y < 17; ++y) {
            const double d = std::abs(y - mid);
            if (d <= h - 1) c.set(x, y, pal::glow);
            else if (d <= h && ((x + y) & 1) == 0) c.set(x, y, pal::steel3);
        }
    }
    c.fillEllipse(9, mid, 6, 5, pal::glow);
    // The lightning core, white-hot.
    auto core = zigzag(rng, 4, mid, 42, mid, 9, 2);
    polyline(c, core, pal::white);
    c.fillEllipse(8, mid, 4, 2, pal::white);
    c.line(2, mid, 3, mid, pal::white);
    c.outline(pal::steel1);
    return c;
}

// A soft halo along the bolt, brightest round the head; the game adds it onto the scene.
Canvas blastGlow() {
    Canvas c(48, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 48; ++x) {
            const double head = std::hypot((x - 10) / 9.0, (y - 8) / 7.5);
            const double body = std::hypot((x - 25) / 22.5, (y - 8) / 5.5);
            const double t = std::min(head, body * 1.15);
            if (t >= 1.0) continue;
            const int alpha = t < 0.35 ? 170 : t < 0.6 ? 120 : t < 0.8 ? 75 : 40;
            if (t >= 0.8 && ((x + y) & 1)) continue;
            c.set(x, y, withAlpha(pal::glow, alpha));
        }
    return c;
}

// ---- Impact bursts ----------------------------------------------------------------------

std::vector<std::pair<int, int>> star(double cx, double cy, int points, double outer, double inner, double turn) {
    std::vector<std::pair<int, int>> p;
    for (int i = 0; i < points * 2; ++i) {
        const double a = turn + i * kPi / points;
        const double r = (i % 2) ? inner : outer;
        p.push_back({static_cast<int>(std::lround(cx + std::cos(a) * r)), static_cast<int>(std::lround(cy + std::sin(a) * r))});
    }
    return p;
}

// The white and yellow star of a punch: a flash, a spiky star at full size, then rays
// flying apart and fading into sparks.
Canvas strike() {
    Canvas c(228, 38);
    for (int f = 0; f < 6; ++f) {
        Canvas cell(38, 38);
        const double turn = -kPi / 2 + f * 0.1;
        // The blow lands on the first frame: the star is near its full size at once.
        if (f == 0) {
            cell.fillPolygon(star(19, 19, 4, 9, 3.5, turn + kPi / 4), pal::rust3);
            cell.fillPolygon(star(19, 19, 4, 14, 4, turn), pal::yellow);
            cell.fillPolygon(star(19, 19, 4, 8, 3, turn), pal::white);
            cell.fillEllipse(19, 19, 3, 3, pal::white);
        } else if (f < 3) {
            const double big = f == 1 ? 17 : 15, small = f == 1 ? 11 : 10, waist = f == 1 ? 5.5 : 4.5;
            cell.fillPolygon(star(19, 19, 4, small, waist, turn + kPi / 4), pal::rust3);
            cell.fillPolygon(star(19, 19, 4, big, waist, turn), pal::yellow);
            cell.fillPolygon(star(19, 19, 4, big * 0.55, waist * 0.8, turn), pal::white);
            cell.fillEllipse(19, 19, f + 2, f + 2, pal::white);
        } else {
            // Rays break loose from the centre and fly outwards, shorter and dimmer each frame.
            const double r0 = f == 3 ? 8 : f == 4 ? 12 : 15, r1 = f == 3 ? 17 : f == 4 ? 17 : 17;
            for (int i = 0; i < 8; ++i) {
                const double a = turn + i * kPi / 4;
                const double far = r1 - (i % 2) * 4, near = std::min(r0, far - 1);
                const int x0 = static_cast<int>(std::lround(19 + std::cos(a) * near)), y0 = static_cast<int>(std::lround(19 + std::sin(a) * near));
                const int x1 = static_cast<int>(std::lround(19 + std::cos(a) * far)), y1 = static_cast<int>(std::lround(19 + std::sin(a) * far));
                cell.line(x0, y0, x1, y1, f == 5 ? pal::ochre3 : pal::yellow);
                cell.set(x1, y1, f == 5 ? pal::ochre2 : pal::white);
            }
            if (f == 3)
                for (int y = 0; y < 38; ++y)
                    for (int x = 0; x < 38; ++x)
                        if (std::abs(std::hypot(x - 19, y - 19) - 5.5) < 1.0) cell.set(x, y, pal::white);
        }
        if (f < 5) cell.outline(f < 3 ? pal::rust1 : pal::rust2);
        c.blit(cell, f * 38, 0);
    }
    return c;
}

// The blast's burst on its victim: a blue-white flash with lightning forks crackling outwards.
Canvas blastStrike() {
    Canvas c(228, 38);
    Rng rng(0x5A2C);
    for (int f = 0; f < 6; ++f) {
        Canvas cell(38, 38);
        const double reach = 6 + f * 2.0;
        const int forks = f == 0 ? 4 : 7;
        // Lightning forks, each a fresh jagged line every frame.
        for (int i = 0; i < forks; ++i) {
            const double a = i * 2 * kPi / forks + f * 0.5 + rng.range(-0.25, 0.25);
            const double r0 = f < 3 ? 2 : reach * 0.55, r1 = std::min(16.0, reach + rng.range(0, 3));
            const int x0 = static_cast<int>(std::lround(19 + std::cos(a) * r0)), y0 = static_cast<int>(std::lround(19 + std::sin(a) * r0));
            const int x1 = static_cast<int>(std::lround(19 + std::cos(a) * r1)), y1 = static_cast<int>(std::lround(19 + std::sin(a) * r1));
            auto fork = zigzag(rng, x0, y0, x1, y1, 3, 1);
            polyline(cell, fork, f < 4 ? pal::glow : pal::steel3, f < 2 ? 2 : 1);
            if (f < 4) cell.set(x1, y1, pal::white);
        }
        // The flash: a full ball at first, then a ring that widens and thins.
        if (f < 2) {
            cell.fillEllipse(19, 19, 7 + f * 3, 7 + f * 3, pal::glow);
            cell.fillEllipse(19, 19, 4 + f * 3, 4 + f * 3, pal::white);
        } else if (f < 5) {
            const double r = 7 + (f - 2) * 3;
            for (int y = 0; y < 38; ++y)
                for (int x = 0; x < 38; ++x) {
                    const double d = std::hypot(x - 19, y - 19);
                    if (std::abs(d - r) < (f == 2 ? 1.6 : 0.8)) cell.set(x, y, f == 2 ? pal::white : pal::glow);
                }
            if (f == 2) cell.fillEllipse(19, 19, 3, 3, pal::glow);
        }
        cell.outline(f < 4 ? pal::steel1 : pal::steel0);
        if (f == 5) {
            Canvas faded(38, 38);
            for (int y = 0; y < 38; ++y)
                for (int x = 0; x < 38; ++x)
                    if (((x + y) & 1) == 0) faded.set(x, y, cell.get(x, y));
            cell = faded;
        }
        c.blit(cell, f * 38, 0);
    }
    return c;
}

const RegisterPicture shadowPicture({"Gfx\\Battlebot\\bbShadow.png", 116, 130, PngKind::Rgba, 116, 130, 1, 58, 116, shadow});
const RegisterPicture blastPicture({"Gfx\\Battlebot\\bbBlast.png", 48, 17, PngKind::Rgba, 48, 17, 1, 24, 52, blast});
const RegisterPicture blastGlowPicture({"Gfx\\Battlebot\\bbBlastGlow.png", 48, 17, PngKind::Rgba, 48, 17, 1, 24, 52, blastGlow});
const RegisterPicture blastStrikePicture({"Gfx\\Battlebot\\bbBlastStrike.png", 228, 38, PngKind::Rgba, 38, 38, 6, 19, 19, blastStrike});
const RegisterPicture strikePicture({"Gfx\\Effects\\strike.png", 228, 38, PngKind::Rgba, 38, 38, 6, 19, 19, strike});

}  // namespace
