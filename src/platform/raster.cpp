#include "platform/raster.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Span {
    int first = 0;  // first pixel whose centre is inside
    int end = 0;    // one past the last
};

// Pixels whose centre c satisfies lo <= c < hi, clipped to [0, size).
Span CoveredPixels(double a, double b, int size) {
    double lo = std::min(a, b), hi = std::max(a, b);
    double first = std::ceil(lo - 0.5), end = std::ceil(hi - 0.5);
    Span span;
    span.first = static_cast<int>(std::clamp(first, 0.0, static_cast<double>(size)));
    span.end = static_cast<int>(std::clamp(end, 0.0, static_cast<double>(size)));
    return span;
}

// The source column (or row) under the centre of destination pixel p.
int SourceIndex(int p, double from, double to, int sourceSize) {
    double u = (p + 0.5 - from) / (to - from) * sourceSize;
    return std::clamp(static_cast<int>(std::floor(u)), 0, sourceSize - 1);
}

inline std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

inline std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

inline std::uint32_t Scale(std::uint32_t value, std::uint32_t by) { return (value * by + 127) / 255; }

struct Blender {
    int mode;
    std::uint32_t tintR, tintG, tintB;
    std::uint32_t alpha;  // global alpha, 0..255

    void Apply(std::uint32_t texel, std::uint32_t& dst) const {
        const std::uint32_t a = texel >> 24;
        const std::uint32_t r = Scale(Channel(texel, 16), tintR);
        const std::uint32_t g = Scale(Channel(texel, 8), tintG);
        const std::uint32_t b = Scale(Channel(texel, 0), tintB);
        switch (mode) {
        case Blend::MASK:
            if (a >= 128) dst = Pack(r, g, b);
            return;
        case Blend::SOLID:
            dst = Pack(r, g, b);
            return;
        case Blend::LIGHT: {
            const std::uint32_t k = Scale(a, alpha);
            if (k == 0) return;
            dst = Pack(std::min(255u, Channel(dst, 16) + Scale(r, k)),
                       std::min(255u, Channel(dst, 8) + Scale(g, k)),
                       std::min(255u, Channel(dst, 0) + Scale(b, k)));
            return;
        }
        case Blend::SHADE:
            dst = Pack(Scale(r, Channel(dst, 16)), Scale(g, Channel(dst, 8)), Scale(b, Channel(dst, 0)));
            return;
        default: {  // alpha
            const std::uint32_t k = Scale(a, alpha);
            if (k == 0) return;
            if (k == 255) {
                dst = Pack(r, g, b);
                return;
            }
            const std::uint32_t keep = 255 - k;
            dst = Pack((r * k + Channel(dst, 16) * keep + 127) / 255,
                       (g * k + Channel(dst, 8) * keep + 127) / 255,
                       (b * k + Channel(dst, 0) * keep + 127) / 255);
            return;
        }
        }
    }
};

}  // namespace

void RasterizeFrame(PixelBuffer& target, const PixelBuffer& source, const Quad& quad,
                    const DrawState& state) {
    if (source.width <= 0 || source.height <= 0) return;
    const double x0 = quad.x0, x1 = quad.x1, y0 = quad.y0, y1 = quad.y1;
    if (!std::isfinite(x0 + x1 + y0 + y1) || x0 == x1 || y0 == y1) return;

    const Span columns = CoveredPixels(x0, x1, target.width);
    const Span rows = CoveredPixels(y0, y1, target.height);
    if (columns.first >= columns.end || rows.first >= rows.end) return;

    std::vector<int> sourceColumn(static_cast<std::size_t>(columns.end - columns.first));
    for (int px = columns.first; px < columns.end; ++px) {
        sourceColumn[px - columns.first] = SourceIndex(px, x0, x1, source.width);
    }

    const Blender blender{EffectiveBlend(state.blend), static_cast<std::uint32_t>(state.red),
                          static_cast<std::uint32_t>(state.green), static_cast<std::uint32_t>(state.blue),
                          static_cast<std::uint32_t>(std::lround(std::clamp(state.alpha, 0.0f, 1.0f) * 255.0f))};
    for (int py = rows.first; py < rows.end; ++py) {
        const std::uint32_t* sourceRow =
            source.pixels.data() + static_cast<std::size_t>(SourceIndex(py, y0, y1, source.height)) * source.width;
        std::uint32_t* targetRow = target.pixels.data() + static_cast<std::size_t>(py) * target.width;
        for (int px = columns.first; px < columns.end; ++px) {
            blender.Apply(sourceRow[sourceColumn[px - columns.first]], targetRow[px]);
        }
    }
}

}  // namespace platform
