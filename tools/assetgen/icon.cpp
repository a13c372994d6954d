// The game's icon for the desktop: the hero's head, his cobalt dome and glowing visor, with his
// brass-knuckled fist raised before it. Drawn afresh at every size, so that each pixel is placed
// for that size, and still readable at 16 px: a blue head, a bright visor, a warm fist.

#include <algorithm>
#include <cmath>
#include <string>

#include "catalog.h"
#include "palette.h"

namespace {

class Icon {
public:
    explicit Icon(int size) : c_(size, size), n_(size) {}

    // Positions as fractions of the icon's side.
    int at(double f) const { return static_cast<int>(std::lround(f * n_)); }
    void rect(double x0, double y0, double x1, double y1, Rgba colour) { c_.fillRect(at(x0), at(y0), at(x1) - 1, at(y1) - 1, colour); }
    void ellipse(double cx, double cy, double rx, double ry, Rgba colour) {
        c_.fillEllipse(at(cx), at(cy), std::max(1, at(rx)), std::max(1, at(ry)), colour);
    }

    Canvas& canvas() { return c_; }
    int size() const { return n_; }

private:
    Canvas c_;
    int n_;
};

void head(Icon& icon) {
    const bool tiny = icon.size() < 32;
    // Antenna knob, then the dome and the jaw in three ramps of cobalt, lit from the upper left.
    if (!tiny) {
        icon.rect(0.59, 0.10, 0.64, 0.20, pal::cobalt0);
        icon.ellipse(0.61, 0.09, 0.045, 0.045, pal::cobalt2);
    }
    icon.ellipse(0.60, 0.42, 0.31, 0.30, pal::cobalt0);
    icon.rect(0.29, 0.42, 0.91, 0.74, pal::cobalt0);
    icon.ellipse(0.58, 0.41, 0.28, 0.27, pal::cobalt1);
    icon.rect(0.29, 0.42, 0.80, 0.72, pal::cobalt1);
    icon.ellipse(0.53, 0.36, 0.22, 0.19, pal::cobalt2);
    if (!tiny) icon.ellipse(0.45, 0.25, 0.07, 0.045, pal::cobalt3);  // the lamp's glint on the dome
    // The visor, looking left, the brightest thing on him.
    icon.rect(0.26, 0.40, 0.70, 0.55, pal::ink);
    icon.rect(0.29, tiny ? 0.44 : 0.43, 0.66, 0.52, pal::cobalt3);
    if (!tiny) icon.rect(0.31, 0.44, 0.45, 0.475, pal::rim);
    // Jaw vents.
    if (!tiny)
        for (double x : {0.44, 0.53, 0.62}) icon.rect(x, 0.61, x + 0.04, 0.69, pal::cobalt0);
}

void fist(Icon& icon) {
    const bool tiny = icon.size() < 32;
    // The forearm's cuff, then the fist seen from the front: brass knuckles on the curled fingers.
    icon.rect(0.32, 0.68, 0.52, 0.94, pal::cobalt1);
    icon.rect(0.32, 0.68, 0.52, 0.74, pal::cobalt2);
    icon.rect(0.07, 0.58, 0.40, 0.94, pal::brass1);
    icon.rect(0.07, 0.58, 0.34, 0.88, pal::brass2);
    if (tiny) return;
    for (double y : {0.67, 0.76, 0.85}) icon.rect(0.07, y, 0.34, y + 0.025, pal::brass0);  // between the fingers
    for (double y : {0.60, 0.69, 0.78}) icon.rect(0.09, y, 0.17, y + 0.035, pal::brass3);  // knuckles in the light
}

Canvas drawIcon(int size) {
    // Each part outlined on its own, so the fist stands out in ink against the head behind it.
    Icon picture(size), raised(size);
    head(picture);
    picture.canvas().outline(pal::ink);
    fist(raised);
    raised.canvas().outline(pal::ink);
    picture.canvas().blit(raised.canvas(), 0, 0);
    return picture.canvas();
}

struct IconSizes {
    IconSizes() {
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const std::string name = "icons/quendravox-" + std::to_string(size) + ".png";
            pictureCatalog().push_back({name, size, size, PngKind::Rgba, size, size, 1, 0, 0, [size] { return drawIcon(size); }});
        }
    }
} iconSizes;

}  // namespace
