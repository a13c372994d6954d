#pragma once
// A picture cut into square tiles by how much of each tile shows: nothing, everything, or
// some blend. The room foregrounds are mostly clear with a few opaque shapes, so drawing them
// tile by tile skips the clear tiles and copies the opaque ones instead of blending them.

#include <cstdint>
#include <vector>

namespace platform {

struct AlphaTiles {
    static constexpr int kSize = 16;  // source pixels along each side of a tile
    int columns = 0, rows = 0;
    std::vector<std::uint8_t> least, most;  // per tile, row-major: its lowest and highest alpha
};

// For RGBA pixels, `pitch` bytes per row.
AlphaTiles FindAlphaTiles(const std::uint8_t* rgba, int pitch, int width, int height);

// A stretch of neighbouring tiles of one row, in source pixels.
struct TilePiece {
    int x = 0, y = 0, width = 0, height = 0;
    bool copy = false;  // every pixel is drawn whole: copying it gives the blend's own result
};

// The pieces to draw of a width x height picture: tiles whose alpha all lies below `drawnFrom`
// are left out; tiles whose alpha all reaches `wholeFrom` are copies (never, when wholeFrom is
// above 255). Each piece is as long as its row allows.
void PiecesToDraw(const AlphaTiles& tiles, int width, int height, int drawnFrom, int wholeFrom,
                  std::vector<TilePiece>& pieces);

}  // namespace platform
