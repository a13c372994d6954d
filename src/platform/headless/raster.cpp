#include "platform/headless/raster.h"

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

// The source column (or row) under the centre of destination pixel p. A mirrored picture
// shows exactly the mirror image of the unmirrored one, even where a centre falls on the
// border between two source pixels.
int SourceIndex(int p, double from, double to, int sourceSize) {
    const double lo = std::min(from, to), hi = std::max(from, to);
    const double u = (p + 0.5 - lo) / (hi - lo) * sourceSize;
    const int index = std::clamp(static_cast<int>(std::floor(u)), 0, sourceSize - 1);
    return to < from ? sourceSize - 1 - index : index;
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

// Whether the mode, at this alpha and tint, only ever copies the picture's opaque pixels.
bool CopiesOpaquePixels(int mode, bool tinted, std::uint32_t alpha) {
    return !tinted && (mode == Blend::SOLID || mode == Blend::MASK || (mode == Blend::ALPHA && alpha == 255));
}

// Whether a pixel of alpha 0 leaves the target as it was.
bool SkipsClearPixels(int mode) { return mode == Blend::ALPHA || mode == Blend::MASK || mode == Blend::LIGHT; }

// The placement of a picture on the target: which target pixels it covers and which source
// column each of them samples.
struct Placement {
    Span columns, rows;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;

    bool Empty() const { return columns.first >= columns.end || rows.first >= rows.end; }
};

// The part of `span` that also lies in [first, first + size).
Span Within(Span span, int first, int size) {
    span.first = std::max(span.first, first);
    span.end = std::min(span.end, first + size);
    return span;
}

Placement Place(const PixelBuffer& target, const PixelBuffer& source, const Quad& quad, const DrawState& state) {
    Placement place;
    if (source.width <= 0 || source.height <= 0) return place;
    place.x0 = quad.x0, place.x1 = quad.x1, place.y0 = quad.y0, place.y1 = quad.y1;
    if (!std::isfinite(place.x0 + place.x1 + place.y0 + place.y1) || place.x0 == place.x1 || place.y0 == place.y1)
        return place;
    place.columns = CoveredPixels(place.x0, place.x1, target.width);
    place.rows = CoveredPixels(place.y0, place.y1, target.height);
    if (state.clipped) {
        place.columns = Within(place.columns, state.clipX, state.clipWidth);
        place.rows = Within(place.rows, state.clipY, state.clipHeight);
    }
    return place;
}

BlendParams ParamsOf(const DrawState& state) {
    return BlendParams{static_cast<std::uint32_t>(state.red), static_cast<std::uint32_t>(state.green),
                       static_cast<std::uint32_t>(state.blue),
                       static_cast<std::uint32_t>(std::lround(std::clamp(state.alpha, 0.0f, 1.0f) * 255.0f))};
}

bool Tinted(const BlendParams& params) { return (params.tintR & params.tintG & params.tintB) != 255; }

// The stretch [first, end) of destination columns i whose sampled source column lies in
// [from, to). The sampled columns rise with i, or fall when the picture is mirrored.
Span ColumnsSampling(const int* sourceColumn, int count, bool mirrored, int from, int to) {
    const int* end = sourceColumn + count;
    const int* lo;
    const int* hi;
    if (!mirrored) {
        lo = std::partition_point(sourceColumn, end, [from](int c) { return c < from; });
        hi = std::partition_point(lo, end, [to](int c) { return c < to; });
    } else {
        lo = std::partition_point(sourceColumn, end, [to](int c) { return c >= to; });
        hi = std::partition_point(lo, end, [from](int c) { return c >= from; });
    }
    return Span{static_cast<int>(lo - sourceColumn), static_cast<int>(hi - sourceColumn)};
}

// Whether the sampled columns go c, c, c+1, c+1, ... (after perhaps one lone first column).
bool SamplesEachColumnTwice(const std::vector<int>& sourceColumn) {
    const std::size_t count = sourceColumn.size();
    if (count < 2) return false;
    std::size_t i = sourceColumn[0] != sourceColumn[1] ? 1 : 0;
    const int first = sourceColumn[i];
    for (std::size_t j = i; j < count; ++j)
        if (sourceColumn[j] != first + static_cast<int>((j - i) / 2)) return false;
    return i == 0 || sourceColumn[0] == first - 1;
}

}  // namespace

void FindAlphaRuns(PixelBuffer& buffer) {
    buffer.runs.clear();
    buffer.rowRuns.assign(1, 0);
    bool opaque = true;
    for (int y = 0; y < buffer.height; ++y) {
        const std::uint32_t* row = buffer.pixels.data() + static_cast<std::size_t>(y) * buffer.width;
        int x = 0;
        while (x < buffer.width) {
            while (x < buffer.width && (row[x] >> 24) == 0) ++x;
            if (x == buffer.width) break;
            // A run of opaque pixels, or one of partly clear ones up to the next opaque or clear pixel.
            const bool runOpaque = (row[x] >> 24) == 255;
            AlphaRun run{x, x, runOpaque};
            while (x < buffer.width && (row[x] >> 24) != 0 && ((row[x] >> 24) == 255) == runOpaque) ++x;
            run.end = x;
            buffer.runs.push_back(run);
        }
        buffer.rowRuns.push_back(static_cast<int>(buffer.runs.size()));
        opaque = opaque && buffer.runs.size() == static_cast<std::size_t>(buffer.rowRuns[y]) + 1 &&
                 buffer.runs.back().opaque && buffer.runs.back().first == 0 && buffer.runs.back().end == buffer.width;
    }
    buffer.opaque = opaque;
}

PixelRect OpaqueCover(const PixelBuffer& target, const PixelBuffer& source, const Quad& quad, const DrawState& state) {
    const Placement place = Place(target, source, quad, state);
    const BlendParams params = ParamsOf(state);
    const int mode = EffectiveBlend(state.blend);
    if (place.Empty() || !source.opaque || !CopiesOpaquePixels(mode, Tinted(params), params.alpha)) return {};
    return PixelRect{place.columns.first, place.rows.first, place.columns.end - place.columns.first,
                     place.rows.end - place.rows.first};
}

void RasterizeFrame(PixelBuffer& target, const PixelBuffer& source, const Quad& quad,
                    const DrawState& state) {
    const Placement place = Place(target, source, quad, state);
    if (place.Empty()) return;
    const Span columns = place.columns, rows = place.rows;

    std::vector<int> sourceColumn(static_cast<std::size_t>(columns.end - columns.first));
    for (int px = columns.first; px < columns.end; ++px) {
        sourceColumn[px - columns.first] = SourceIndex(px, place.x0, place.x1, source.width);
    }

    const BlendParams params = ParamsOf(state);
    const bool tinted = Tinted(params);
    const int mode = EffectiveBlend(state.blend);
    const RowBlender blendRow = tinted ? PickBlender<true>(mode) : PickBlender<false>(mode);
    // Untinted solid drawing, and opaque pixels blended at full alpha, only copy pixels; then
    // a row that samples the same source row as the one above is a copy of it.
    const bool copiesOpaque = CopiesOpaquePixels(mode, tinted, params.alpha);
    const bool copies = copiesOpaque && (mode == Blend::SOLID || source.opaque);
    // Elsewhere only the runs of pixels with some alpha need drawing, when they are known.
    const bool byRuns = !copies && SkipsClearPixels(mode) && !source.rowRuns.empty();
    const bool mirrored = place.x1 < place.x0;
    const int count = columns.end - columns.first;
    const bool doubled = copies && !mirrored && SamplesEachColumnTwice(sourceColumn);
    int previousSourceRow = -1;
    for (int py = rows.first; py < rows.end; ++py) {
        const int sourceRowIndex = SourceIndex(py, place.y0, place.y1, source.height);
        const std::uint32_t* sourceRow = source.pixels.data() + static_cast<std::size_t>(sourceRowIndex) * source.width;
        std::uint32_t* out = target.pixels.data() + static_cast<std::size_t>(py) * target.width + columns.first;
        const bool sameSourceRow = sourceRowIndex == previousSourceRow;
        previousSourceRow = sourceRowIndex;
        if (byRuns) {
            for (int r = source.rowRuns[sourceRowIndex]; r < source.rowRuns[sourceRowIndex + 1]; ++r) {
                const AlphaRun& run = source.runs[r];
                const Span part = ColumnsSampling(sourceColumn.data(), count, mirrored, run.first, run.end);
                const int n = part.end - part.first;
                if (n <= 0) continue;
                std::uint32_t* to = out + part.first;
                if (!run.opaque || !copiesOpaque) {
                    blendRow(sourceRow, sourceColumn.data() + part.first, to, n, params);
                } else if (sameSourceRow) {
                    std::memcpy(to, to - target.width, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
                } else {
                    for (int i = part.first; i < part.end; ++i) out[i] = sourceRow[sourceColumn[i]];
                }
            }
        } else if (!copies) {
            blendRow(sourceRow, sourceColumn.data(), out, count, params);
        } else if (sameSourceRow) {
            std::memcpy(out, out - target.width, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        } else if (doubled) {
            // The art is drawn at twice its size: each source pixel fills two target pixels.
            int i = 0;
            if (sourceColumn[0] != sourceColumn[1]) out[i++] = sourceRow[sourceColumn[0]] | 0xFF000000u;
            const std::uint32_t* from = sourceRow + sourceColumn[i];
            for (; i + 1 < count; i += 2) out[i] = out[i + 1] = *from++ | 0xFF000000u;
            if (i < count) out[i] = sourceRow[sourceColumn[i]] | 0xFF000000u;
        } else {
            for (int i = 0; i < count; ++i) out[i] = sourceRow[sourceColumn[i]] | 0xFF000000u;
        }
    }
}

}  // namespace platform
