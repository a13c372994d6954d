// The boss's steam: plumes rise from the three cap vents, widen as they climb and thin out.

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalog.h"
#include "enemy_paint.h"

namespace {

using namespace enemy;

constexpr int kCellW = 84, kCellH = 64, kFrames = 8;
constexpr Ramp kSteam{{pal::gun1, pal::gun2, pal::gun3, pal::white}};
// The boss's cap vents, as seen from the sheet's pivot column, which lies over the boss's middle.
constexpr int kVents[3] = {20, 28, 36};

// A plume per vent: a column of puffs from `tail` to `head` px above the vents, each puff
// wider the higher it rises, the column leaning out and back. Once the vents shut, the tail
// lifts off and the plume climbs away, thinning from the top down.
struct SteamFrame {
    double tail, head;   // px above the vents
    double fade;         // 0: dense; 1: gone
};

constexpr SteamFrame kFrameSteps[kFrames] = {
    {0, 9, 0},    {0, 20, 0},    {0, 31, 0.05}, {0, 40, 0.1},
    {6, 45, 0.2}, {16, 48, 0.35}, {26, 50, 0.55}, {34, 51, 0.75},
};

double puffRadius(double h) { return 1.5 + 0.13 * h; }

Canvas drawFrame(const SteamFrame& s) {
    Figure f(kCellW, kCellH);
    const double base = kCellH - 2;  // the vents' mouths, one row above the cell's foot
    std::vector<Puff> puffs;
    for (int i = 0; i < 3; ++i) {
        const double spread = (i - 1) * 0.16, lean = 0.1;
        for (double h = s.tail; h <= s.head; h += std::max(3.0, puffRadius(h) * 1.2)) {
            const double wobble = std::sin(h / 5.0 + i * 2.1) * (0.6 + h / 25.0);
            // The middle plume rises a little higher; the outer ones peel away sideways.
            const double height = h * (i == 1 ? 1.0 : 0.9);
            puffs.push_back({kVents[i] + spread * height + lean * height + wobble, base - 1.5 - height, puffRadius(height)});
        }
    }
    cloud(f, puffs, kSteam);
    Canvas c = f.canvas();
    // Thinning: the higher a pixel, the more of it is gone, and the whole plume fades as it
    // leaves; an ordered dither keeps the holes even.
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (c.get(x, y).a == 0) continue;
            const double height = base - y;
            const double gone = std::clamp(s.fade + std::max(0.0, height - 24) / 70.0, 0.0, 1.0);
            if (kBayer[y & 3][x & 3] < gone * 16) c.set(x, y, kClear);
        }
    return c;
}

Canvas steamSheet() {
    Canvas sheet(678, 64);
    for (int i = 0; i < kFrames; ++i) placeCell(sheet, drawFrame(kFrameSteps[i]), kCellW, kCellH, i);
    return sheet;
}

const RegisterPicture steam({"Gfx\\Boss01\\steamSheet.png", 678, 64, PngKind::Rgba, kCellW, kCellH, kFrames, 32, 64,
                             steamSheet});

}  // namespace
