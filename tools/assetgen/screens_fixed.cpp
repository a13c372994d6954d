// Pictures whose look the game's code relies on: the health bar's green over red, the white flash,
// the rebuild screen's darkening ramp and the faders' soft edge.

#include <cmath>

#include "catalog.h"
#include "palette.h"
#include "text.h"

namespace {

Canvas solid(int w, int h, Rgba c) { return Canvas(w, h, c); }

// A health bar's layer: a lit top row over its base colour, ringed by a one-pixel edge a
// shade darker, so the bar stands out as a bar on a bright floor and a dark one alike. The
// fill's own edge closes it at whatever length it is drawn.
Canvas barLayer(Rgba edge, Rgba lit, Rgba base) {
    Canvas c(50, 4, edge);
    c.fillRect(1, 1, 48, 1, lit);
    c.fillRect(1, 2, 48, 2, base);
    return c;
}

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
    // The caption's letters and their descenders (font rows 4..12) fall within rows 230..241.
    drawText(c, caption, (400 - textWidth(caption)) / 2, 228, pal::yellow);
    return c;
}

const RegisterPicture barEmpty({"Gfx\\UI\\bar_empty.png", 50, 4, PngKind::Rgba, 50, 4, 1, 0, 0,
                                [] { return barLayer(pal::red0, pal::red2, pal::red1); }});
const RegisterPicture barFull({"Gfx\\UI\\bar_full.png", 50, 4, PngKind::Rgba, 50, 4, 1, 0, 0,
                               // The health left is the brightest green there is, all through, so a thin
                               // sliver of it still shows on the darkest floor.
                               [] { return barLayer(pal::toxic0, pal::toxic2, pal::toxic2); }});
const RegisterPicture whiteScreen({"Gfx\\Effects\\whiteScreen.png", 400, 300, PngKind::Palette, 400,
                                   300, 1, 0, 0, [] { return solid(400, 300, pal::white); }});
const RegisterPicture rebuild({"GFX\\UI\\rebuildScreen.png", 400, 300, PngKind::Rgba, 400, 300, 1, 0,
                               0, rebuildScreen});
const RegisterPicture endFader({"Gfx\\End\\endFader.png", 400, 300, PngKind::Rgba, 400, 300, 1, 0, 0,
                                [] { return blackRamp(400, 300, 3, 42); }});

}  // namespace
