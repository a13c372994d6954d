/*
 * Classifies a picture's square tiles by their lowest and highest alpha, then turns each tile row
 * into runs of like tiles. Runs below the drawn threshold are dropped, and the rest become pieces
 * marked for copying or blending. PiecesToDraw reads only the least and most arrays that
 * FindAlphaTiles fills, so it needs the same width and height.
 */
#include "platform/images/alpha_tiles.h"

#include <algorithm>

namespace platform {

AlphaTiles FindAlphaTiles(const std::uint8_t* rgba, int pitch, int width, int height) {
    AlphaTiles tiles;
    if (width <= 0 || height <= 0) return tiles;
    tiles.columns = (width + AlphaTiles::kSize - 1) / AlphaTiles::kSize;
    tiles.rows = (height + AlphaTiles::kSize - 1) / AlphaTiles::kSize;
    const std::size_t count = static_cast<std::size_t>(tiles.columns) * tiles.rows;
    // Starting least at 255 and most at 0 lets the first pixel of a tile set both, and edge tiles
    // narrower than kSize see only real pixels.
    tiles.least.assign(count, 255);
    tiles.most.assign(count, 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * pitch;
        const std::size_t tileRow = static_cast<std::size_t>(y / AlphaTiles::kSize) * tiles.columns;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t a = row[x * 4 + 3];
            const std::size_t tile = tileRow + x / AlphaTiles::kSize;
            tiles.least[tile] = std::min(tiles.least[tile], a);
            tiles.most[tile] = std::max(tiles.most[tile], a);
        }
    }
    return tiles;
}

void PiecesToDraw(const AlphaTiles& tiles, int width, int height, int drawnFrom, int wholeFrom,
                  std::vector<TilePiece>& pieces) {
    pieces.clear();
    enum Kind { kLeftOut, kCopied, kBlended };
    for (int row = 0; row < tiles.rows; ++row) {
        const int y = row * AlphaTiles::kSize;
        // The last tile row may be short: height 40 gives rows at y 0, 16 and 32 with h 16, 16 and
        // 8.
        const int h = std::min(AlphaTiles::kSize, height - y);
        int column = 0;
        while (column < tiles.columns) {
            auto kindOf = [&](int c) {
                const std::size_t tile = static_cast<std::size_t>(row) * tiles.columns + c;
                if (tiles.most[tile] < drawnFrom) return kLeftOut;
                return tiles.least[tile] >= wholeFrom ? kCopied : kBlended;
            };
            const Kind kind = kindOf(column);
            const int first = column;
            while (column < tiles.columns && kindOf(column) == kind) ++column;
            // A left-out run has already moved column past itself, so skipping it adds no piece
            // yet loses no tiles.
            if (kind == kLeftOut) continue;
            const int x = first * AlphaTiles::kSize;
            // Clamped so that a run ending on a partial last tile column stops at the picture's
            // width.
            const int end = std::min(width, column * AlphaTiles::kSize);
            pieces.push_back(TilePiece{x, y, end - x, h, kind == kCopied});
        }
    }
}

}  // namespace platform
