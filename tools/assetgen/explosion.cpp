// The explosion: a white flash, a fireball that swells and cools, then smoke that rises and fades.
// Sixteen 32 x 32 frames, four to a row.

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalog.h"
#include "enemy_paint.h"
#include "rng.h"

namespace {

using namespace enemy;

constexpr int kCell = 32, kFrames = 16;
constexpr Ramp kSmoke{{pal::night, pal::gun0, pal::gun1, pal::gun2}};
constexpr Ramp kSoot{{pal::ink, pal::night, pal::dusk1, pal::dusk2}};

struct Blob {
    double dx, dy, r;  // offset and radius, as fractions of the whole's radius
};

struct Step {
    double fire;     // fireball radius, px
    double heat;     // 1: white hot .. 0: dull red
    double smoke;    // smoke radius, px
    double rise;     // px the smoke has risen
    int keep;        // of 4 smoke pixels, how many survive
    int rays;        // length of the flash's rays, px
    bool soot;       // the smoke has gone cold and dark
    double fade = 0; // 0..1: the puffs drift apart and shrink away
};

// The fireball is at its biggest within three frames, so the blast hits at once.
constexpr Step kSteps[kFrames] = {
    {7, 1.0, 0, 0, 4, 9, false},    {10, 1.0, 0, 0, 4, 14, false},  {12, 0.95, 0, 0, 4, 10, false},
    {13, 0.85, 0, 0, 4, 0, false},  {13.5, 0.7, 9, 1, 4, 0, false}, {13.5, 0.55, 11, 1, 4, 0, false},
    {12, 0.4, 12, 2, 4, 0, false},  {10, 0.3, 13, 3, 4, 0, false},  {8, 0.2, 13, 4, 4, 0, false},
    {6, 0.12, 13, 5, 4, 0, false},  {4, 0.05, 13, 5, 4, 0, true},   {2, 0.0, 12, 5, 4, 0, true, 0.15},
    {0, 0, 12, 6, 4, 0, true, 0.3}, {0, 0, 12, 6, 4, 0, true, 0.45}, {0, 0, 11, 6, 3, 0, true, 0.6},
    {0, 0, 10, 6, 2, 0, true, 0.75},
};

std::vector<Blob> blobs(uint64_t seed, int count) {
    Rng rng(seed);
    std::vector<Blob> out{{0, 0, 0.7}};
    for (int i = 0; i < count; ++i) {
        double a = i * 2 * 3.14159265 / count + rng.range(-0.35, 0.35);
        double d = rng.range(0.3, 0.5);
        out.push_back({std::cos(a) * d, std::sin(a) * d, rng.range(0.38, 0.52)});
    }
    return out;
}

// How deep inside the lumpy ball (cx, cy, radius) a pixel lies: 1 at a blob's centre, 0 at its rim.
double depth(const std::vector<Blob>& shape, double cx, double cy, double radius, int x, int y) {
    double best = -1;
    for (const Blob& b : shape) {
        double r = b.r * radius;
        double d = std::hypot(x - (cx + b.dx * radius), y - (cy + b.dy * radius));
        best = std::max(best, 1.0 - d / std::max(0.5, r));
    }
    return best;
}

Rgba fireColour(double depth, double heat, int x, int y) {
    // Hotter fire pushes every band outwards.
    static const Rgba bands[] = {pal::red0, pal::red1, pal::rust2, pal::rust3, pal::yellow, pal::white};
    double v = depth * 0.9 + heat * 0.75 - 0.05;
    if (((x + y) & 1)) v += 0.06;
    int i = std::clamp(static_cast<int>(v * 4.2), 0, 5);
    return bands[i];
}

Canvas drawFrame(int index, const std::vector<Blob>& fireShape, const std::vector<Blob>& smokeShape) {
    const Step& s = kSteps[index];
    const double c = (kCell - 1) / 2.0;
    Figure smoke(kCell, kCell);
    if (s.smoke > 0) {
        std::vector<Puff> puffs;
        const int n = static_cast<int>(smokeShape.size());
        for (int i = 0; i < n; ++i) {
            const Blob& b = smokeShape[i];
            // As the smoke fades the puffs drift apart and up, shrink, and the smallest vanish first.
            if (((i * 7) % n) < s.fade * 0.7 * n) continue;
            double spread = 1 + s.fade * 0.7;
            puffs.push_back({c + b.dx * s.smoke * spread, c - s.rise + (b.dy * 0.8 * spread - s.fade * 0.3) * s.smoke,
                             b.r * s.smoke * 0.8 * (1 - s.fade * 0.5)});
        }
        cloud(smoke, puffs, s.soot ? kSoot : kSmoke);
    }
    Canvas out = smoke.canvas();
    if (s.keep < 4) thin(out, s.keep, index);
    if (s.fire > 0) {
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                double d = depth(fireShape, c, c - s.rise * 0.5, s.fire, x, y);
                if (d <= 0) continue;
                if (s.heat < 0.3 && d < 0.25 && ((x * 3 + y * 5 + index) % 4 != 0)) continue;  // breaking up
                out.set(x, y, fireColour(d, s.heat, x, y));
            }
    }
    if (s.rays > 0) {
        Canvas& o = out;
        int ci = static_cast<int>(c);
        for (int t = 1; t <= s.rays; ++t) {
            Rgba col = t < s.rays / 2 ? pal::white : pal::yellow;
            o.set(ci - t, ci, col);
            o.set(ci + 1 + t, ci, col);
            o.set(ci, ci - t, col);
            o.set(ci, ci + 1 + t, col);
            if (t < s.rays * 2 / 3) {
                o.set(ci - t, ci - t, pal::yellow);
                o.set(ci + 1 + t, ci + 1 + t, pal::yellow);
                o.set(ci + 1 + t, ci - t, pal::yellow);
                o.set(ci - t, ci + 1 + t, pal::yellow);
            }
        }
    }
    // Embers flung out of the cooling fireball.
    if (index >= 4 && index <= 10) {
        Rng rng(0xE3B0 + index);
        for (int i = 0; i < 5; ++i) {
            int x = static_cast<int>(c + rng.range(-13, 13)), y = static_cast<int>(c + rng.range(-13, 11) - s.rise);
            out.set(std::clamp(x, 2, kCell - 3), std::clamp(y, 2, kCell - 3), index < 8 ? pal::yellow : pal::rust3);
        }
    }
    return out;
}

Canvas explosionSheet() {
    Canvas sheet(128, 128);
    const std::vector<Blob> fire = blobs(0xF12E, 7), smoke = blobs(0x5110E, 10);
    for (int i = 0; i < kFrames; ++i) placeCell(sheet, drawFrame(i, fire, smoke), kCell, kCell, i % 4, i / 4);
    return sheet;
}

const RegisterPicture explosion({"Gfx\\Effects\\explosion01.png", 128, 128, PngKind::Rgba, kCell, kCell, kFrames,
                                 16, 16, explosionSheet});

}  // namespace
