#pragma once
// A small renderer for jointed characters: each part is a shape in its own bone frame,
// shaded per pixel against one light from the upper left, quantised to a four-shade ramp,
// edged with a 1-px dark line and painted back to front. Because every pose is drawn from
// the same parts, every frame shows the same machine.

#include <functional>
#include <vector>

#include "canvas.h"

namespace hero {

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
double length(Vec v);

// Bone angles in degrees: 0 points straight down the screen, positive turns clockwise, so a
// limb of a left-facing character swings forward as its angle grows.
Vec along(double degrees);    // unit vector of the bone
Vec ahead(double degrees);    // unit vector across the bone, towards the character's front
double angleOf(Vec v);        // inverse of along()

// Shadow, dark, base, highlight.
struct Ramp {
    Rgba shade[4];
};

// A closed outline in bone coordinates (u across towards the front, v along the bone).
class Shape {
public:
    // A bar from v0 to v1 whose half width goes from w0 to w1, corners rounded by `radius`,
    // its middle line shifted `shift` towards the front.
    static Shape bar(double v0, double v1, double w0, double w1, double radius, double shift = 0);
    static Shape ellipse(double cu, double cv, double ru, double rv);
    static Shape polygon(std::vector<Vec> uvPoints);

    // Approximate signed distance to the rim, positive inside.
    double depth(double u, double v) const;
    // Farthest point from the bone origin, px.
    double reach() const;

private:
    enum class Kind { Bar, Ellipse, Polygon } kind_ = Kind::Bar;
    double a_ = 0, b_ = 0, c_ = 0, d_ = 0, radius_ = 0, shift_ = 0;
    std::vector<Vec> points_;
};

// What a part's detail function may change at one pixel.
struct Paint {
    int level = 2;                 // shade index into the ramp, 0..3
    const Ramp* ramp = nullptr;    // a different material for this pixel
    bool custom = false;           // use `colour` as is (lights, glows)
    Rgba colour{};
};

struct Part {
    Shape shape;
    Vec origin;                    // bone origin in figure pixels
    double angle = 0;              // bone direction, degrees
    const Ramp* ramp = nullptr;
    // Width of the curved rim, px: a plate has a flat face inside a narrow bevel, a limb or a
    // dome curves over about its whole half width.
    double bevel = 2.5;
    int shift = 0;                 // -1 darkens a part on the far side of the body
    bool castsShadow = false;      // darkens what lies just below and right of it
    std::function<void(double u, double v, Paint&)> detail;
};

// A paint buffer; `origin` is the pixel where figure point (0, 0) lies, and each figure px
// covers `scale` pixels (the outlines and lights stay one pixel fine at any scale).
class Figure {
public:
    Figure(int width, int height, int originX, int originY, double scale = 1.0);

    void paint(const Part& part);
    // A light drawn over everything: colour by distance from `centre` (figure px).
    void light(Vec centre, double radius, const std::vector<Rgba>& rings);
    // A 1-px speed line from `head` back to `tail`, thinning to a dotted end; paint it before
    // the parts it trails behind.
    void streak(Vec head, Vec tail, Rgba colour);
    // Lights the silhouette's far rim in the highlight of `rim` (none by default).
    void rimLight(const Ramp* rim) { rimLight_ = rim; }
    Canvas render() const;

private:
    struct Texel {
        bool filled = false, edge = false, custom = false;
        int level = 0;
        const Ramp* ramp = nullptr;
        Rgba colour{};
    };
    Texel& at(int x, int y) { return texels_[y * width_ + x]; }
    const Texel& at(int x, int y) const { return texels_[y * width_ + x]; }

    int width_, height_, originX_, originY_;
    double scale_;
    std::vector<Texel> texels_;
    const Ramp* rimLight_ = nullptr;
};

}  // namespace hero
