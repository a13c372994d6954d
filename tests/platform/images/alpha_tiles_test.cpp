// Large pictures are drawn tile by tile: what is left out, copied or blended.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/images/alpha_tiles.h"

namespace {

using platform::AlphaTiles;
using platform::TilePiece;

// 40 x 20 pixels: tiles of 16 make three columns (the last 8 wide) and two rows (the last 4
// high). Top row: clear | faint with one opaque pixel | opaque. Bottom row: opaque | opaque |
// clear but for one pixel of alpha 130.
std::vector<std::uint8_t> Picture() {
    std::vector<std::uint8_t> rgba(40 * 20 * 4, 0);
    auto alpha = [&](int x, int y) -> std::uint8_t& { return rgba[(y * 40 + x) * 4 + 3]; };
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int column = x / 16;
            if (y < 16) alpha(x, y) = column == 0 ? 0 : column == 1 ? 60 : 255;
            else alpha(x, y) = column < 2 ? 255 : 0;
        }
    }
    alpha(20, 5) = 255;
    alpha(39, 19) = 130;
    return rgba;
}

bool Same(const std::vector<TilePiece>& got, const std::vector<TilePiece>& want) {
    if (got.size() != want.size()) return false;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const TilePiece &a = got[i], &b = want[i];
        if (a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height || a.copy != b.copy) return false;
    }
    return true;
}

TEST(AlphaTiles, LeaveOutClearTilesCopyOpaqueOnesAndJoinNeighbours) {
    const std::vector<std::uint8_t> rgba = Picture();
    const AlphaTiles tiles = platform::FindAlphaTiles(rgba.data(), 40 * 4, 40, 20);
    ASSERT_EQ(tiles.columns, 3);
    ASSERT_EQ(tiles.rows, 2);
    const struct {
        const char* what;
        int drawnFrom, wholeFrom;
        std::vector<TilePiece> pieces;
    } cases[] = {
        {"blended at full alpha", 1, 255,
         {{16, 0, 16, 16, false}, {32, 0, 8, 16, true}, {0, 16, 32, 4, true}, {32, 16, 8, 4, false}}},
        {"cut at one half", 128, 128, {{16, 0, 16, 16, false}, {32, 0, 8, 16, true}, {0, 16, 32, 4, true},
                                      {32, 16, 8, 4, false}}},
        {"never copied", 1, 256, {{16, 0, 24, 16, false}, {0, 16, 40, 4, false}}},
        {"only the strong", 200, 256, {{16, 0, 24, 16, false}, {0, 16, 32, 4, false}}},
    };
    std::vector<TilePiece> pieces;
    for (const auto& c : cases) {
        platform::PiecesToDraw(tiles, 40, 20, c.drawnFrom, c.wholeFrom, pieces);
        EXPECT_TRUE(Same(pieces, c.pieces)) << c.what << ": " << pieces.size() << " pieces";
    }
}

}  // namespace
