// The boss's steam: jets burst from the three cap vents, billow into a cloud that rises and thins out.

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

struct Lump {
    double dx, dy, r;  // offset and radius, as fractions of the cloud's radius
};

struct SteamFrame {
    double jet;          // height of the jets, px (0: spent)
    double cloud;        // cloud radius, px (0: none yet)
    double cloudY;       // cloud centre's height above the vents, px
    double drift;        // px the cloud has drifted back
    int keep;            // of 4 pixels, how many survive the thinning
};

constexpr SteamFrame kFrameSteps[kFrames] = {
    {12, 0, 0, 0, 4},  {22, 6, 22, 0, 4},   {24, 11, 26, 1, 4},  {18, 16, 30, 2, 4},
    {10, 19, 34, 3, 4}, {0, 21, 38, 4, 3},  {0, 22, 40, 5, 2},   {0, 22, 42, 6, 1},
};

std::vector<Lump> cloudLumps() {
    // The same lumpy cloud in every frame, so it grows rather than boils.
    Rng rng(0x57EA3);
    std::vector<Lump> lumps{{0, 0.1, 0.5}};
    for (int i = 0; i < 9; ++i) {
        double a = i * 2.0 * 3.14159265 / 9 + rng.range(-0.3, 0.3);
        double d = rng.range(0.45, 0.65);
        lumps.push_back({std::cos(a) * d, std::sin(a) * d * 0.7, rng.range(0.3, 0.42)});
    }
    return lumps;
}

Canvas drawFrame(const SteamFrame& s, const std::vector<Lump>& lumps) {
    Figure f(kCellW, kCellH);
    const double base = kCellH - 2;  // the vents' mouths, one row above the cell's foot
    std::vector<Puff> puffs;
    if (s.cloud > 0) {
        const double cx = 30 + s.drift, cy = base - s.cloudY;
        for (const Lump& l : lumps) puffs.push_back({cx + l.dx * s.cloud, cy + l.dy * s.cloud, l.r * s.cloud});
    }
    if (s.jet > 0) {
        // Each jet is a thin hissing stream that swells into a puff at its top.
        for (int i = 0; i < 3; ++i) {
            double h = s.jet * (i == 1 ? 1.0 : 0.8), x = kVents[i], top = base - h;
            f.add(limb({}, x, base - 1.5, x + (i - 1) * h / 8, top, 1.4, 3.2), kSteam, {.bevel = 2, .contour = false});
            puffs.push_back({x + (i - 1) * h / 8, top - 1, 3 + h / 10});
        }
    }
    cloud(f, puffs, kSteam);
    Canvas c = f.canvas();
    if (s.keep < 4) thin(c, s.keep);
    return c;
}

Canvas steamSheet() {
    Canvas sheet(678, 64);
    const std::vector<Lump> lumps = cloudLumps();
    for (int i = 0; i < kFrames; ++i) placeCell(sheet, drawFrame(kFrameSteps[i], lumps), kCellW, kCellH, i);
    return sheet;
}

const RegisterPicture steam({"Gfx\\Boss01\\steamSheet.png", 678, 64, PngKind::Rgba, kCellW, kCellH, kFrames, 32, 64,
                             steamSheet});

}  // namespace
