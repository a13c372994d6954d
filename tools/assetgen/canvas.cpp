/*
 * Implements an RGBA pixel grid stored row by row in one vector, with pixel (x, y) at index y *
 * width + x. Every primitive writes through set or blend, and both drop pixels outside the grid,
 * so shapes may run past the edges. The fills, ditherRect and blit composite with blend; line and
 * region overwrite with set, and scaled copies with set too. outline writes into a copy of the
 * grid.
 */
#include "canvas.h"

#include <algorithm>
#include <cstdlib>

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height, fill) {}

// Reads outside the grid return kClear, so outline treats the border as transparent and region
// pads with transparent pixels.
Rgba Canvas::get(int x, int y) const { return inside(x, y) ? px_[y * width_ + x] : kClear; }

void Canvas::set(int x, int y, Rgba c) {
    if (inside(x, y)) px_[y * width_ + x] = c;
}

void Canvas::blend(int x, int y, Rgba c) {
    if (!inside(x, y) || c.a == 0) return;
    if (c.a == 255) return set(x, y, c);
    Rgba d = get(x, y);
    // Source-over in straight alpha: da is the share of the destination's alpha the source leaves
    // showing. For example, alpha 128 over an opaque pixel gives da = 255 * 127 / 255 = 127 and oa
    // = 255, so each channel is weighted 128 to 127.
    int sa = c.a, da = d.a * (255 - sa) / 255, oa = sa + da;
    if (oa == 0) return set(x, y, kClear);
    auto mix = [&](int s, int t) { return static_cast<uint8_t>((s * sa + t * da) / oa); };
    set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(oa)});
}

void Canvas::fillRect(int x0, int y0, int x1, int y1, Rgba c) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) blend(x, y, c);
}

void Canvas::fillEllipse(int cx, int cy, int rx, int ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x) {
            // Dividing by the radius plus 0.5 lets the extreme pixels at plus or minus rx and ry
            // pass the test, so the ellipse spans 2 * rx + 1 by 2 * ry + 1 pixels.
            double nx = (x + 0.0) / (rx + 0.5), ny = (y + 0.0) / (ry + 0.5);
            if (nx * nx + ny * ny <= 1.0) blend(cx + x, cy + y, c);
        }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgba c, int thickness) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // The brush square runs from lo to hi around each point. Thickness 3 gives -1..1 and thickness
    // 2 gives 0..1, so even widths lean right and down.
    int lo = -(thickness - 1) / 2, hi = thickness / 2;
    while (true) {
        for (int oy = lo; oy <= hi; ++oy)
            for (int ox = lo; ox <= hi; ++ox) set(x0 + ox, y0 + oy, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::fillPolygon(const std::vector<std::pair<int, int>>& pts, Rgba c) {
    if (pts.size() < 3) return;
    int ymin = pts[0].second, ymax = ymin;
    for (auto& p : pts) { ymin = std::min(ymin, p.second); ymax = std::max(ymax, p.second); }
    for (int y = ymin; y <= ymax; ++y) {
        std::vector<double> xs;
        // Sampling each row at its centre with half-open crossing tests keeps a vertex from
        // counting twice. The crossings then pair up into the spans filled between them.
        double fy = y + 0.5;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto [ax, ay] = pts[i];
            auto [bx, by] = pts[(i + 1) % pts.size()];
            if ((ay <= fy && by > fy) || (by <= fy && ay > fy))
                xs.push_back(ax + (fy - ay) * (bx - ax) / double(by - ay));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(xs[i] + 0.5); x < int(xs[i + 1] + 0.5); ++x) blend(x, y, c);
    }
}

void Canvas::ditherRect(int x0, int y0, int x1, int y1, Rgba a, Rgba b) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) blend(x, y, ((x + y) & 1) ? b : a);
}

void Canvas::outline(Rgba c) {
    // Edges are tested against the unmodified pixels, so pixels outlined in this pass do not grow
    // further rings.
    std::vector<Rgba> out = px_;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            if (get(x, y).a != 0) continue;
            bool edge = get(x - 1, y).a > 127 || get(x + 1, y).a > 127 ||
                        get(x, y - 1).a > 127 || get(x, y + 1).a > 127;
            if (edge) out[y * width_ + x] = c;
        }
    px_ = std::move(out);
}

void Canvas::blit(const Canvas& src, int dx, int dy, bool mirror) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            int sx = mirror ? src.width() - 1 - x : x;
            blend(dx + x, dy + y, src.get(sx, y));
        }
}

Canvas Canvas::region(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.set(i, j, get(x + i, y + j));
    return out;
}

Canvas Canvas::scaled(int f) const {
    Canvas out(width_ * f, height_ * f);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, get(x / f, y / f));
    return out;
}
