// Pictures whose look the game's code relies on: the health bar colours, the white flash,
// the rebuild screen's darkening ramp and the faders' soft edge.

#include <cmath>

#include "catalog.h"
#include "palette.h"
#include "text.h"

namespace {

Canvas solid(int w, int h, Rgba c) { return Canvas(w, h, c); }

// Black with a vertical alpha ramp: transparent above `clearTo`, rising evenly to opaque.
Canvas blackRamp(int w, int h, int clearTo, int opaqueFrom) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y) {
        int a = 0;
        if (y >= opaqueFrom) a = 255;
        else if (y > clearTo) a = static_cast<int>(std::lround(255.0 * (y - clearTo) / (opaqueFrom - clearTo)));
        for (int x = 0; x < w; ++x) c.set(x, y, {0, 0, 0, static_cast<uint8_t>(a)});
    }
    return c;
}

Canvas rebuildScreen() {
    Canvas c = blackRamp(400, 300, 68, 206);
    const std::string caption = "REBUILDING BATTLE ROBOT...";
    // The caption's 12 font rows fill rows 230..241 (the font's rows 2..13 carry the letters).
    drawText(c, caption, (400 - textWidth(caption)) / 2, 228, pal::yellow);
    return c;
}

const RegisterPicture barEmpty({"Gfx\\UI\\bar_empty.png", 50, 4, PngKind::Rgba, 50, 4, 1, 0, 0,
                                [] { return solid(50, 4, pal::rgb(255, 0, 0)); }});
const RegisterPicture barFull({"Gfx\\UI\\bar_full.png", 50, 4, PngKind::Rgba, 50, 4, 1, 0, 0,
                               [] { return solid(50, 4, pal::rgb(76, 255, 0)); }});
const RegisterPicture whiteScreen({"Gfx\\Effects\\whiteScreen.png", 400, 300, PngKind::Palette, 400,
                                   300, 1, 0, 0, [] { return solid(400, 300, pal::white); }});
const RegisterPicture rebuild({"GFX\\UI\\rebuildScreen.png", 400, 300, PngKind::Rgba, 400, 300, 1, 0,
                               0, rebuildScreen});
const RegisterPicture endFader({"Gfx\\End\\endFader.png", 400, 300, PngKind::Rgba, 400, 300, 1, 0, 0,
                                [] { return blackRamp(400, 300, 3, 42); }});

}  // namespace
