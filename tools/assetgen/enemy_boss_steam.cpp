// The boss's steam: a plume from each of the three cap vents, puffs that swell, overlap and
// drift with the wind as they thin out.

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalog.h"
#include "enemy_paint.h"
#include "rng.h"

namespace {

using namespace enemy;

constexpr int kCellW = 84, kCellH = 64, kFrames = 8;
constexpr Ramp kSteam{{pal::gun1, pal::gun2, pal::gun3, pal::white}};
// The boss's cap vents, as seen from the sheet's pivot column, which lies over the boss's middle.
constexpr int kVents[3] = {20, 28, 36};

// Each vent breathes out a puff every half frame or so while it is open (the first four
// frames). A puff rises, slowing as it goes, swells and drifts downwind; the puffs behind push
// up under it, so a plume is a chain of overlapping puffs of unequal size that bends with the
// wind. Once the vents shut the plumes lift off and thin from the top down.
struct PuffSeed {
    double born;    // frame at which it leaves the vent
    double size;    // its own scale: no two puffs alike
    double sway;    // px it strays across the plume's line
};

constexpr double kVentsShut = 4.0;
// Each plume's own lean as it rises (px across per px up): the outer ones fan out, and all
// bend the same way with the wind.
constexpr double kLean[3] = {-0.12, 0.12, 0.34};
constexpr double kWind = 0.0065;  // sideways drift per px risen, growing with the height

std::vector<PuffSeed> ventPuffs(int vent) {
    Rng rng(301 + vent);
    std::vector<PuffSeed> seeds;
    for (double born = rng.range(0.0, 0.2) - 0.4; born < kVentsShut; born += rng.range(0.16, 0.42))
        seeds.push_back({born, rng.range(0.55, 1.5), rng.range(-3.0, 3.0)});
    return seeds;
}

double risen(double age) { return 13.0 * age - 0.9 * age * age; }  // px above the vent

Canvas drawFrame(int frame) {
    Figure f(kCellW, kCellH);
    const double base = kCellH - 2;  // the vents' mouths, one row above the cell's foot
    std::vector<Puff> puffs;
    for (int i = 0; i < 3; ++i)
        for (const PuffSeed& seed : ventPuffs(i)) {
            const double age = frame + 0.5 - seed.born;
            if (age <= 0) continue;
            const double h = risen(std::min(age, 6.0));
            const double r = seed.size * (2.6 + 1.5 * std::min(age, 5.0));
            // A puff only leaves the vent whole: a young one sits partly inside the mouth.
            const double x = kVents[i] + kLean[i] * h + kWind * h * h + seed.sway * std::min(1.0, age / 2);
            const double y = base - 1 - h;
            if (y - r > kCellH - 2 || y + r < 1) continue;
            puffs.push_back({x, y, r});
        }
    cloud(f, puffs, kSteam);
    Canvas c = f.canvas();
    // Thinning: the higher a pixel, the more of it is gone, more so once the vents are shut;
    // an ordered dither keeps the holes even.
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double fade = std::max(0.0, frame + 1 - kVentsShut) / 6.5;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (c.get(x, y).a == 0) continue;
            const double height = base - y;
            const double gone = std::clamp(fade + std::max(0.0, height - 22) / 60.0, 0.0, 1.0);
            if (kBayer[y & 3][x & 3] < gone * 16) c.set(x, y, kClear);
        }
    // Nothing reaches the cell's rim, so no frame bleeds into the next.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (x == 0 || y == 0 || x == c.width() - 1 || y == c.height() - 1) c.set(x, y, kClear);
    return c;
}

Canvas steamSheet() {
    Canvas sheet(678, 64);
    for (int i = 0; i < kFrames; ++i) placeCell(sheet, drawFrame(i), kCellW, kCellH, i);
    return sheet;
}

const RegisterPicture steam({"Gfx\\Boss01\\steamSheet.png", 678, 64, PngKind::Rgba, kCellW, kCellH, kFrames, 32, 64,
                             steamSheet});

}  // namespace
