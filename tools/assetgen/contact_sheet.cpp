/*
 * Lays out one tall preview sheet. Each picture gets a white label, then the picture at double
 * size on a grey checkerboard. Strips and pictures with a pivot also get each cell cut out and
 * shown with a red cross at its pivot. The sheet's height is summed up front with entryHeight, so
 * that function and the drawing loop must wrap cells the same way.
 */
#include "contact_sheet.h"

#include <algorithm>

#include "palette.h"
#include "text.h"

namespace {

constexpr int kScale = 2;
constexpr int kMargin = 16;
constexpr int kSheetWidth = 2800 + 2 * kMargin;
constexpr Rgba kBackground = pal::rgb(60, 60, 70);

void checkerboard(Canvas& sheet, int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sheet.set(x0 + x, y0 + y, ((x / 8 + y / 8) & 1) ? pal::rgb(90, 90, 100) : pal::rgb(110, 110, 120));
}

void pivotCross(Canvas& sheet, int x, int y) {
    const Rgba red = pal::rgb(255, 0, 0);
    sheet.line(x - 5, y, x + 5, y, red);
    sheet.line(x, y - 5, x, y + 5, red);
}

// Height of one entry: label, the whole picture, and the cut frames when it is a strip.
int entryHeight(const PictureSpec& spec) {
    int h = 20 + spec.height * kScale + kMargin;
    if (spec.cellCount > 1 || spec.pivotX != 0 || spec.pivotY != 0) {
        // Gives the cells per row on the sheet. For example, 84-px cells at scale 2 take 168 + 16
        // px each, so (2816 - 16) / 184 gives 15 per row.
        int perRow = std::max(1, (kSheetWidth - kMargin) / (spec.cellWidth * kScale + kMargin));
        int rows = (spec.cellCount + perRow - 1) / perRow;
        h += rows * (spec.cellHeight * kScale + kMargin);
    }
    return h;
}

}  // namespace

Canvas contactSheet(const std::vector<std::pair<const PictureSpec*, Canvas>>& pictures) {
    int height = kMargin;
    for (auto& [spec, canvas] : pictures) height += entryHeight(*spec);
    Canvas sheet(kSheetWidth, height, kBackground);

    int y = kMargin;
    for (auto& [spec, canvas] : pictures) {
        drawText(sheet, spec->name, kMargin, y, pal::white);
        y += 20;
        checkerboard(sheet, kMargin, y, spec->width * kScale, spec->height * kScale);
        sheet.blit(canvas.scaled(kScale), kMargin, y);
        y += spec->height * kScale + kMargin;
        if (spec->cellCount > 1 || spec->pivotX != 0 || spec->pivotY != 0) {
            // Cells are found in the source picture by its own grid, width / cellWidth per row,
            // which is separate from how they wrap on the sheet.
            const int cellsPerRow = spec->width / spec->cellWidth;
            int x = kMargin;
            for (int i = 0; i < spec->cellCount; ++i) {
                const int cw = spec->cellWidth * kScale, ch = spec->cellHeight * kScale;
                // A cell wraps to a new row when it would cross the right margin, which yields the
                // same per-row count that entryHeight computes.
                if (x + cw > kSheetWidth - kMargin) { x = kMargin; y += ch + kMargin; }
                Canvas cell = canvas.region((i % cellsPerRow) * spec->cellWidth,
                                            (i / cellsPerRow) * spec->cellHeight, spec->cellWidth,
                                            spec->cellHeight);
                checkerboard(sheet, x, y, cw, ch);
                sheet.blit(cell.scaled(kScale), x, y);
                pivotCross(sheet, x + spec->pivotX * kScale, y + spec->pivotY * kScale);
                x += cw + kMargin;
            }
            y += spec->cellHeight * kScale + kMargin;
        }
    }
    return sheet;
}
