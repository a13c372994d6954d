/*
 * Paints the robot on a fresh transparent canvas. heroLayer places one Figure so that its top row
 * sits kHeroHeight × scale above groundY, then calls legs, torso, arms and head in that order, so
 * later parts overpaint earlier ones where they overlap, and finally outlines the whole silhouette
 * in ink. Figure turns full-size coordinates (x from the centre column, y down from the crest)
 * into canvas pixels by scaling and rounding, and by default draws each part twice, mirrored
 * across the centre. Shaped parts go through a Mask and paintPart with a steel or gunmetal ramp,
 * while pixel, hline and vline write colours directly for seams, rivets and glints.
 */
#include "screen_hero.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "palette.h"
#include "screen_paint.h"

namespace screen {
namespace {

using Points = std::vector<std::pair<int, int>>;

// Ramps run shadow, base, light, shine, seam, so ink is the one-pixel line paintPart draws on each
// part's edge.
const Ramp kSteel{pal::steel0, pal::steel1, pal::steel2, pal::steel3, pal::ink};
const Ramp kGun{pal::gun0, pal::gun1, pal::gun2, pal::gun3, pal::ink};

// Builds the robot's parts around its centre column; each side is drawn twice, mirrored.
class Figure {
public:
    // The layer is held by reference, so a Figure must not be used after the canvas it was given
    // is gone.
    Figure(Canvas& layer, int cx, int top, double scale) : layer_(layer), cx_(cx), top_(top), scale_(scale) {}

    // Each part gets its own empty mask the size of the layer, so paintPart's bounding box and
    // shading see only that part.
    Mask shape() const { return Mask(layer_.width(), layer_.height()); }
    // Rounds to nearest, with halves going away from zero: at scale 0.5, 13 becomes 7 and -13
    // becomes -7.
    int sc(int v) const { return static_cast<int>(std::lround(v * scale_)); }
    Points place(const Points& p, bool mirror) const {
        Points out;
        for (auto [x, y] : p) out.push_back({mirror ? cx_ - sc(x) : cx_ + sc(x), top_ + sc(y)});
        return out;
    }
    // Side 1 is the mirror image. Parts drawn with both = false are drawn once, so shapes that
    // cross the centre list both halves in a single point list.
    void polygon(const Points& p, const Ramp& r, Finish f, bool both = true) {
        for (int side = 0; side < (both ? 2 : 1); ++side) {
            Mask m = shape();
            m.polygon(place(p, side == 1));
            paintPart(layer_, m, r, f);
        }
    }
    void ellipse(int x, int y, int rx, int ry, const Ramp& r, Finish f, bool both = true) {
        for (int side = 0; side < (both ? 2 : 1); ++side) {
            Mask m = shape();
            m.ellipse(side == 1 ? cx_ - sc(x) : cx_ + sc(x), top_ + sc(y), sc(rx), sc(ry));
            paintPart(layer_, m, r, f);
        }
    }
    // An ellipse with everything below row `cutY` taken off.
    void dome(int x, int y, int rx, int ry, int cutY, const Ramp& r) {
        // The rectangle runs from row top_ + sc(cutY) to the bottom of the layer. For the shoulder
        // (centre row 46, ry 17, cut at 54) only the upper part of the ellipse is left, and the
        // trim plate drawn next covers the flat lower edge.
        for (int side = 0; side < 2; ++side) {
            Mask m = shape();
            m.ellipse(side == 1 ? cx_ - sc(x) : cx_ + sc(x), top_ + sc(y), sc(rx), sc(ry));
            Mask below = shape();
            below.rect(0, top_ + sc(cutY), layer_.width() - 1, layer_.height() - 1);
            m.cut(below);
            paintPart(layer_, m, r, Finish::Round);
        }
    }
    void limb(int x0, int y0, int x1, int y1, int thickness, const Ramp& r, bool both = true) {
        for (int side = 0; side < (both ? 2 : 1); ++side) {
            Mask m = shape();
            int s = side == 1 ? -1 : 1;
            // The max keeps thin limbs at least one pixel wide when scaled down: thickness 1 at
            // scale 0.4 would otherwise round to 0.
            m.line(cx_ + s * sc(x0), top_ + sc(y0), cx_ + s * sc(x1), top_ + sc(y1), std::max(1, sc(thickness)));
            paintPart(layer_, m, r, Finish::Round);
        }
    }
    // These writes skip the mask and shading, so they must follow the part they sit on or that
    // part would paint over them.
    void pixel(int x, int y, Rgba c, bool both = true) {
        layer_.set(cx_ + sc(x), top_ + sc(y), c);
        if (both) layer_.set(cx_ - sc(x), top_ + sc(y), c);
    }
    void hline(int x0, int x1, int y, Rgba c, bool both = true) {
        // The span is scaled before looping, so at small scales it shrinks, but x0 == x1 still
        // sets one pixel.
        for (int x = sc(x0); x <= sc(x1); ++x) {
            layer_.set(cx_ + x, top_ + sc(y), c);
            if (both) layer_.set(cx_ - x, top_ + sc(y), c);
        }
    }
    void vline(int x, int y0, int y1, Rgba c, bool both = true) {
        for (int y = sc(y0); y <= sc(y1); ++y) {
            layer_.set(cx_ + sc(x), top_ + y, c);
            if (both) layer_.set(cx_ - sc(x), top_ + y, c);
        }
    }

private:
    Canvas& layer_;
    int cx_, top_;
    double scale_;
};

// Coordinates below: x from the centre (negative = the viewer's left), y from the crest's top.

void legs(Figure& f) {
    // Drawn from the hips downwards. The knee ellipse comes after the shins so it covers the joint
    // between the thigh and the shin.
    f.polygon({{-30, 104}, {-6, 104}, {-6, 118}, {-30, 118}}, kGun, Finish::Round);  // hips
    f.polygon({{-29, 112}, {-9, 112}, {-11, 140}, {-27, 140}}, kGun, Finish::Round);  // thighs
    f.polygon({{-34, 142}, {-8, 142}, {-6, 176}, {-38, 176}}, kSteel, Finish::Flat);  // shins
    f.ellipse(-19, 141, 11, 9, kSteel, Finish::Round);                                // knees
    f.polygon({{-38, 174}, {-8, 174}, {-4, 180}, {-2, 190}, {-48, 190}, {-46, 180}}, kSteel,
              Finish::Flat);  // boots
    // Shin vents and the boot's toe cap seam.
    for (int y = 150; y <= 162; y += 4) f.hline(-30, -14, y, pal::steel0);
    // The boot soles end at y 190, which equals kHeroHeight, so they land on groundY.
    f.hline(-45, -5, 184, pal::steel0);
    f.pixel(-19, 137, pal::steel3);
}

void torso(Figure& f) {
    // The belly is drawn first, then the belt over its lower rows (98 to 108), then the chest over
    // its top rows (80 to 90).
    f.polygon({{-22, 80}, {22, 80}, {20, 108}, {-20, 108}}, kGun, Finish::Round, false);  // belly
    for (int y = 86; y <= 100; y += 4) f.hline(-16, 16, y, pal::gun0, false);
    f.polygon({{-28, 98}, {28, 98}, {26, 110}, {-26, 110}}, kSteel, Finish::Flat, false);  // belt
    f.polygon({{-6, 99}, {6, 99}, {6, 109}, {-6, 109}}, kGun, Finish::Flat, false);        // buckle
    f.hline(-3, 3, 104, pal::glow, false);
    f.polygon({{-38, 38}, {38, 38}, {34, 68}, {24, 90}, {-24, 90}, {-34, 68}}, kSteel, Finish::Flat,
              false);  // chest
    // The chest splits into two plates around the power core.
    f.vline(0, 42, 58, pal::steel0, false);
    f.hline(-30, -12, 72, pal::steel0);
    f.vline(-12, 72, 86, pal::steel0);
    // The power core is a gunmetal ring with a glowing disc on top, shaded from a ramp of glow and
    // white with a steel rim.
    f.ellipse(0, 62, 9, 9, kGun, Finish::Round, false);
    f.ellipse(0, 62, 5, 5, {pal::glow, pal::glow, pal::white, pal::white, pal::steel2}, Finish::Round, false);
    // A single, unmirrored glint, so the highlight stays on the upper left like the light.
    f.pixel(-2, 60, pal::white, false);
    for (int x : {-26, -18, 18, 26}) f.pixel(x, 44, pal::steel3, false);  // rivets
}

// The shoulder dome is drawn last among the large parts so it caps the top of the upper arm, which
// starts at row 52.
void arms(Figure& f) {
    f.limb(-46, 52, -54, 80, 13, kGun);            // upper arms
    f.ellipse(-54, 84, 8, 7, kGun, Finish::Round);  // elbows
    f.polygon({{-66, 84}, {-42, 84}, {-40, 110}, {-68, 110}}, kSteel, Finish::Flat);  // gauntlets
    for (int y = 92; y <= 102; y += 5) f.hline(-63, -46, y, pal::steel0);
    // Fists seen from the back of the hand: a knuckle guard, four curled fingers, the thumb inside.
    f.polygon({{-70, 108}, {-38, 108}, {-37, 126}, {-71, 126}}, kSteel, Finish::Flat);
    f.polygon({{-70, 122}, {-38, 122}, {-38, 131}, {-41, 135}, {-67, 135}, {-70, 131}}, kSteel, Finish::Round);
    // Three seams split the finger block, which spans x -70 to -38, into four fingers.
    for (int x : {-62, -54, -46}) f.vline(x, 123, 134, pal::steel0);
    for (int x : {-68, -60, -52}) f.pixel(x, 125, pal::steel3);
    f.ellipse(-37, 119, 4, 8, kSteel, Finish::Round);
    f.hline(-68, -41, 114, pal::steel0);
    for (int x : {-64, -56, -48}) f.pixel(x, 111, pal::steel3);
    // Shoulder armour: a dome with a flat lower trim.
    f.dome(-43, 46, 23, 17, 54, kSteel);
    f.polygon({{-66, 52}, {-21, 52}, {-23, 58}, {-64, 58}}, kGun, Finish::Flat);
    f.pixel(-52, 36, pal::white);
    f.pixel(-51, 36, pal::steel3);
    f.pixel(-52, 37, pal::steel3);
}

// The ear discs go in before the helmet. The helmet reaches x ±18 and the discs span 15 to 23 from
// the centre, so only their outer parts show.
void head(Figure& f) {
    f.polygon({{-9, 28}, {9, 28}, {9, 40}, {-9, 40}}, kGun, Finish::Round, false);  // neck
    f.polygon({{-3, 0}, {3, 0}, {4, 10}, {-4, 10}}, kSteel, Finish::Round, false);   // crest
    f.ellipse(-19, 20, 4, 7, kGun, Finish::Round);                                   // ear discs
    f.polygon({{-13, 4}, {13, 4}, {18, 10}, {18, 26}, {13, 33}, {-13, 33}, {-18, 26}, {-18, 10}}, kSteel,
              Finish::Flat, false);  // helmet
    // The visor: a dark slot with the glowing eye band inside.
    f.polygon({{-15, 14}, {15, 14}, {14, 23}, {-14, 23}}, {pal::ink, pal::ink, pal::ink, pal::ink, pal::ink},
              Finish::Flat, false);
    // The eye band is two glow rows, 17 and 18, between steel rows, with a white highlight that
    // sits left of centre.
    f.hline(-13, 13, 17, pal::glow, false);
    f.hline(-13, 13, 18, pal::glow, false);
    f.hline(-12, 12, 19, pal::steel2, false);
    f.hline(-12, 12, 16, pal::steel1, false);
    f.hline(-10, 3, 17, pal::white, false);
    f.hline(-6, -1, 18, pal::white, false);
    for (int x = -8; x <= 8; x += 4) f.vline(x, 27, 30, pal::steel0, false);  // mouth grille
}

}  // namespace

Canvas heroLayer(int width, int height, int cx, int groundY, double scale) {
    Canvas layer(width, height);
    // Worked example: groundY 200 at scale 0.5 gives a top of 200 − 95 = 105, and the soles (y 190
    // → 95) end on row 200.
    Figure f(layer, cx, groundY - static_cast<int>(std::lround(kHeroHeight * scale)), scale);
    legs(f);
    torso(f);
    arms(f);
    head(f);
    // The outline runs once after every part, so it follows the outer edge of the combined figure
    // rather than the edge of each part.
    layer.outline(pal::ink);
    return layer;
}

}  // namespace screen
