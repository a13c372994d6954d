#pragma once
// An RGBA picture being drawn, with the pixel-art primitives every generator shares.

#include <cstdint>
#include <utility>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

constexpr Rgba kClear{0, 0, 0, 0};

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = kClear);

    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);          // ignored outside
    void blend(int x, int y, Rgba c);        // source-over, ignored outside
    const std::vector<Rgba>& pixels() const { return px_; }

    // Shapes (inclusive bounds, pixel-exact, no anti-aliasing).
    void fillRect(int x0, int y0, int x1, int y1, Rgba c);
    void fillEllipse(int cx, int cy, int rx, int ry, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c, int thickness = 1);
    void fillPolygon(const std::vector<std::pair<int, int>>& points, Rgba c);
    // Checkerboard dither between two colours over a rectangle.
    void ditherRect(int x0, int y0, int x1, int y1, Rgba a, Rgba b);

    // Pixel-art finishing.
    void outline(Rgba c);  // 1-px outline around every opaque region, on transparent pixels
    void blit(const Canvas& src, int dx, int dy, bool mirror = false);  // source-over
    Canvas region(int x, int y, int w, int h) const;
    Canvas scaled(int factor) const;

private:
    int width_, height_;
    std::vector<Rgba> px_;
};
