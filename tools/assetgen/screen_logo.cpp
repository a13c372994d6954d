/*
 * Draws the fixed game name as chrome lettering. Each letter is a set of polygons in a W × H cell,
 * and the cells are W + kLogoGap apart in one shared Mask. drawLogo paints into a separate block
 * canvas in stages: a diagonal extrusion toward the lower right, row-based chrome bands on the
 * letter faces, a bevel pass that reads the chrome back, and an ink outline. It then blits the
 * block onto the target and draws sparkles directly on the target. Characters without a case leave
 * their cell empty.
 */
#include "screen_logo.h"

#include <string>
#include <vector>

#include "palette.h"
#include "screen_paint.h"

namespace screen {
namespace {

constexpr int W = kLogoLetterWidth;
constexpr int H = kLogoLetterHeight;
constexpr int S = 10;  // upright strokes
constexpr int T = 9;   // crossing strokes
constexpr int K = 6;   // chamfer on the outer corners

using Points = std::vector<std::pair<int, int>>;

// Takes the points by value and returns the shifted copy, so the shape tables below stay
// untouched.
Points moved(Points points, int dx, int dy) {
    for (auto& p : points) {
        p.first += dx;
        p.second += dy;
    }
    return points;
}

// Adds one letter's shape, its top-left corner at (x, y).
void letter(Mask& m, char ch, int x, int y) {
    auto poly = [&](const Points& p) { m.polygon(moved(p, x, y)); };
    // Each counter is drawn into its own full-size mask and then removed, so a hole only clears
    // pixels of the letter it is cut from.
    auto hole = [&](const Points& p) {
        Mask counter(m.width(), m.height());
        counter.polygon(moved(p, x, y));
        m.cut(counter);
    };
    // The outer octagon has K-pixel chamfers. The counter is inset by S at the sides and T at the
    // top and bottom, with 2-pixel chamfers: with W 32 and H 44 it spans x 10 to 22 and y 9 to 35.
    const Points ring = {{K, 0}, {W - K, 0}, {W, K}, {W, H - K}, {W - K, H}, {K, H}, {0, H - K}, {0, K}};
    const Points counter = {{S + 2, T}, {W - S - 2, T}, {W - S, T + 2}, {W - S, H - T - 2},
                            {W - S - 2, H - T}, {S + 2, H - T}, {S, H - T - 2}, {S, T + 2}};
    switch (ch) {
        case 'Q':
            poly(ring);
            hole(counter);
            // The tail pokes past the cell's right and bottom edges, into the gap and below the
            // baseline.
            poly({{W - S - 9, H - T - 8}, {W - S + 1, H - T - 8}, {W + 5, H + 4}, {W - 6, H + 4}});
            break;
        case 'U':
            poly({{0, 0}, {S, 0}, {S, H - T}, {W - S, H - T}, {W - S, 0}, {W, 0}, {W, H - K},
                  {W - K, H}, {K, H}, {0, H - K}});
            break;
        case 'E':
            poly({{K, 0}, {W, 0}, {W, T}, {S, T}, {S, 18}, {W - 5, 18}, {W - 5, 26}, {S, 26},
                  {S, H - T}, {W, H - T}, {W, H}, {K, H}, {0, H - K}, {0, K}});
            break;
        case 'N':
            poly({{0, K}, {K, 0}, {S, 0}, {S, H}, {0, H}});
            poly({{W - S, 0}, {W, 0}, {W, H - K}, {W - K, H}, {W - S, H}});
            poly({{0, 0}, {S + 1, 0}, {W, H - 4}, {W, H}, {W - S - 1, H}, {0, 4}});
            break;
        case 'D':
            poly({{0, 0}, {W - 12, 0}, {W, 12}, {W, H - 12}, {W - 12, H}, {0, H}});
            hole({{S, T}, {W - S - 8, T}, {W - S, T + 8}, {W - S, H - T - 8}, {W - S - 8, H - T},
                  {S, H - T}});
            break;
        case 'R':
            // The notch at (W − 7, 26) splits the bowl of the R from its leg.
            poly({{0, K}, {K, 0}, {W - K, 0}, {W, K}, {W, 20}, {W - 7, 26}, {W, 33}, {W, H},
                  {W - S, H}, {W - S, 35}, {W - S - 6, 29}, {S, 29}, {S, H}, {0, H}});
            hole({{S, T}, {W - S, T}, {W - S, 20}, {S, 20}});
            break;
        case 'A':
            poly({{0, H}, {0, 12}, {12, 0}, {W - 12, 0}, {W, 12}, {W, H}, {W - S, H}, {W - S, 31},
                  {S, 31}, {S, H}});
            hole({{S, 15}, {S + 6, T}, {W - S - 6, T}, {W - S, 15}, {W - S, 22}, {S, 22}});
            break;
        case 'V':
            poly({{0, 0}, {S, 0}, {S, 12}, {W / 2, H - 13}, {W - S, 12}, {W - S, 0}, {W, 0},
                  {W, 14}, {W / 2 + 6, H}, {W / 2 - 6, H}, {0, 14}});
            break;
        case 'O':
            poly(ring);
            hole(counter);
            break;
        case 'X':
            poly({{0, 0}, {S + 1, 0}, {W, H - 6}, {W, H}, {W - S - 1, H}, {0, 6}});
            poly({{W - S - 1, 0}, {W, 0}, {W, 6}, {S + 1, H}, {0, H}, {0, H - 6}});
            break;
        // Any other character, such as a space, draws nothing but still takes up a cell.
        default:
            break;
    }
}

// Chrome: a bright sky in the upper half, a dark horizon line, then a darker ground
// reflection that lightens towards the bottom edge.
Rgba chrome(int row, int x) {
    struct Band {
        int from;
        Rgba colour;
    };
    static const Band bands[] = {{0, pal::white},  {4, pal::steel3}, {14, pal::steel2}, {21, pal::steel1},
                                 {23, pal::ink},   {24, pal::gun0},  {27, pal::gun1},   {33, pal::gun2},
                                 {39, pal::gun3}};
    constexpr int n = sizeof(bands) / sizeof(bands[0]);
    int i = 0;
    while (i + 1 < n && row >= bands[i + 1].from) ++i;
    // The two rows before a change of band mix in the next colour.
    if (i + 1 < n && bands[i + 1].from - row <= 2 && bands[i].colour != pal::ink &&
        bands[i + 1].colour != pal::ink) {
        // One row before a band change every other pixel, in a checkerboard, takes the next
        // colour. Two rows before, one pixel in four does. For example, rows 12 and 13 lie just
        // before steel2 starts at 14. The horizon's ink row never takes part, so it stays solid.
        bool next = bands[i + 1].from - row == 1 ? ((x + row) & 1) == 0 : ((x + 2 * row) & 3) == 0;
        if (next) return bands[i + 1].colour;
    }
    return bands[i].colour;
}

// A plus shape with arms of length `arm`: a white centre, steel3 along the arms and steel2 at the
// tips.
void sparkle(Canvas& c, int x, int y, int arm) {
    for (int d = -arm; d <= arm; ++d) {
        Rgba col = (d == 0) ? pal::white : (std::abs(d) < arm ? pal::steel3 : pal::steel2);
        c.set(x + d, y, col);
        c.set(x, y + d, col);
    }
}

}  // namespace

int drawLogo(Canvas& canvas, int x, int y) {
    const std::string name = "QUENDRAVOX";
    Mask face(canvas.width(), canvas.height());
    // Each letter starts 36 pixels (W + kLogoGap) after the one before.
    for (size_t i = 0; i < name.size(); ++i) letter(face, name[i], x + int(i) * (W + kLogoGap), y);

    // Extruded side towards the lower right, then an ink outline around the whole block.
    Canvas block(canvas.width(), canvas.height());
    constexpr int kDepth = 4;
    for (int yy = 0; yy < canvas.height(); ++yy)
        for (int xx = 0; xx < canvas.width(); ++xx) {
            if (face.has(xx, yy)) continue;
            // The first face pixel found up and to the left wins, because of the break, so each
            // extrusion pixel takes its colour from the nearest face.
            for (int d = 1; d <= kDepth; ++d)
                if (face.has(xx - d, yy - d)) {
                    // Side faces: the lower (horizontal) ones catch less light than the right ones.
                    bool under = !face.has(xx - d, yy - d + 1);
                    // Pixels four steps out and pixels under a bottom edge are steel0. The first
                    // pixel off a right edge is steel2, and any other side pixel is steel1.
                    Rgba side = d == kDepth ? pal::steel0 : (under ? pal::steel0 : pal::steel1);
                    if (d == 1 && !under) side = pal::steel2;
                    block.set(xx, yy, side);
                    break;
                }
        }
    // The chrome row is measured from the letter top y, so the bands sit in the same place on the
    // letters wherever the logo is drawn.
    for (int yy = 0; yy < canvas.height(); ++yy)
        for (int xx = 0; xx < canvas.width(); ++xx)
            if (face.has(xx, yy)) block.set(xx, yy, chrome(yy - y, xx));
    // Bevel on the face: lit upper-left edges, dark lower-right edges.
    for (int yy = 0; yy < canvas.height(); ++yy)
        for (int xx = 0; xx < canvas.width(); ++xx) {
            if (!face.has(xx, yy)) continue;
            // The lit test also checks the up-left diagonal. A pixel that is on both a lit and a
            // dark edge turns dark, because darkEdge is tested first.
            bool litEdge = !face.has(xx - 1, yy) || !face.has(xx, yy - 1) || !face.has(xx - 1, yy - 1);
            bool darkEdge = !face.has(xx + 1, yy) || !face.has(xx, yy + 1);
            if (darkEdge) block.set(xx, yy, pal::steel0);
            else if (litEdge) block.set(xx, yy, pal::white);
            else if (!face.has(xx - 2, yy) || !face.has(xx, yy - 2)) {
                Rgba c = block.get(xx, yy);
                if (c == pal::gun0 || c == pal::gun1 || c == pal::steel1) block.set(xx, yy, pal::gun2);
            }
        }
    block.outline(pal::ink);
    // The block is the same size as the canvas, so it is blitted at the origin.
    canvas.blit(block, 0, 0);

    // Glints on a few upper-left corners.
    sparkle(canvas, x + 3, y + 3, 4);
    sparkle(canvas, x + 5 * (W + kLogoGap) + 4, y + 2, 3);
    sparkle(canvas, x + 9 * (W + kLogoGap) + 5, y + 3, 4);
    // For ten letters this is 10 × 32 + 9 × 4 = 356.
    return int(name.size()) * W + (int(name.size()) - 1) * kLogoGap;
}

}  // namespace screen
