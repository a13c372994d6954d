#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

struct BlendParams {
    std::uint32_t tintR, tintG, tintB;
    std::uint32_t alpha;  // global alpha, 0..255
};

// One blend mode applied to a texel already tinted to (r, g, b) with alpha a.
template <int Mode>
inline void BlendTexel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a, std::uint32_t globalAlpha,
                       std::uint32_t& dst) {
    if constexpr (Mode == Blend::MASK) {
        if (a >= 128) dst = Pack(r, g, b);
    } else if constexpr (Mode == Blend::SOLID) {
        dst = Pack(r, g, b);
    } else if constexpr (Mode == Blend::LIGHT) {
        const std::uint32_t k = Scale(a, globalAlpha);
        if (k == 0) return;
        dst = Pack(std::min(255u, Channel(dst, 16) + Scale(r, k)), std::min(255u, Channel(dst, 8) + Scale(g, k)),
                   std::min(255u, Channel(dst, 0) + Scale(b, k)));
    } else if constexpr (Mode == Blend::SHADE) {
        dst = Pack(Scale(r, Channel(dst, 16)), Scale(g, Channel(dst, 8)), Scale(b, Channel(dst, 0)));
    } else {  // alpha
        const std::uint32_t k = Scale(a, globalAlpha);
        if (k == 0) return;
        if (k == 255) {
            dst = Pack(r, g, b);
            return;
        }
        const std::uint32_t keep = 255 - k;
        dst = Pack((r * k + Channel(dst, 16) * keep + 127) / 255, (g * k + Channel(dst, 8) * keep + 127) / 255,
                   (b * k + Channel(dst, 0) * keep + 127) / 255);
    }
}

// The per-pixel work, compiled once per blend mode and for tinted or plain drawing: tests
// and tools draw many full-screen frames, so this loop is most of their running time.
template <int Mode, bool Tinted>
void BlendRow(const std::uint32_t* sourceRow, const int* sourceColumn, std::uint32_t* target, int count,
              const BlendParams& params) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t texel = sourceRow[sourceColumn[i]];
        std::uint32_t r = Channel(texel, 16), g = Channel(texel, 8), b = Channel(texel, 0);
        if constexpr (Tinted) {
            r = Scale(r, params.tintR);
            g = Scale(g, params.tintG);
            b = Scale(b, params.tintB);
        }
        BlendTexel<Mode>(r, g, b, texel >> 24, params.alpha, target[i]);
    }
}

using RowBlender = void (*)(const std::uint32_t*, const int*, std::uint32_t*, int, const BlendParams&);

template <bool Tinted>
RowBlender PickBlender(int mode) {
    switch (mode) {
    case Blend::MASK: return BlendRow<Blend::MASK, Tinted>;
    case Blend::SOLID: return BlendRow<Blend::SOLID, Tinted>;
    case Blend::LIGHT: return BlendRow<Blend::LIGHT, Tinted>;
    case Blend::SHADE: return BlendRow<Blend::SHADE, Tinted>;
    default: return BlendRow<Blend::ALPHA, Tinted>;
    }
}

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

    const BlendParams params{static_cast<std::uint32_t>(state.red), static_cast<std::uint32_t>(state.green),
                             static_cast<std::uint32_t>(state.blue),
                             static_cast<std::uint32_t>(std::lround(std::clamp(state.alpha, 0.0f, 1.0f) * 255.0f))};
    const bool tinted = (params.tintR & params.tintG & params.tintB) != 255;
    const int mode = EffectiveBlend(state.blend);
    const RowBlender blendRow = tinted ? PickBlender<true>(mode) : PickBlender<false>(mode);
    // Untinted solid drawing, and opaque pictures blended at full alpha, only copy pixels;
    // then a row that samples the same source row as the one above is a copy of it.
    const bool copies = !tinted && (mode == Blend::SOLID ||
                                    (source.opaque && (mode == Blend::MASK || (mode == Blend::ALPHA && params.alpha == 255))));
    const int count = columns.end - columns.first;
    int previousSourceRow = -1;
    for (int py = rows.first; py < rows.end; ++py) {
        const int sourceRowIndex = SourceIndex(py, y0, y1, source.height);
        const std::uint32_t* sourceRow = source.pixels.data() + static_cast<std::size_t>(sourceRowIndex) * source.width;
        std::uint32_t* out = target.pixels.data() + static_cast<std::size_t>(py) * target.width + columns.first;
        if (!copies) {
            blendRow(sourceRow, sourceColumn.data(), out, count, params);
        } else if (sourceRowIndex == previousSourceRow) {
            std::memcpy(out, out - target.width, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        } else {
            for (int i = 0; i < count; ++i) out[i] = sourceRow[sourceColumn[i]] | 0xFF000000u;
        }
        previousSourceRow = sourceRowIndex;
    }
}

}  // namespace platform
