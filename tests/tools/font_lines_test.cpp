// The font's ink sits in fixed rows of its 8 x 16 cell, so that the messages stacked in the
// lower left corner at double size read as separate lines, each in its own dark outline, and
// the lowest one ends above the screen's edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "effects/messenger.h"
#include "platform/images/font8x16.h"
#include "support/game_fixture.h"

namespace {

using namespace font8x16;

// Font rows from `first` to `last`, both included; empty when last < first.
struct Rows {
    int first = kHeight, last = -1;
};

Rows inkRows(int glyph) {
    Rows rows;
    for (int row = 0; row < kHeight; ++row)
        if (kGlyphs[glyph][row]) rows.first = std::min(rows.first, row), rows.last = std::max(rows.last, row);
    return rows;
}

std::string charName(int glyph) { return "code " + std::to_string(kFirstChar + glyph); }

TEST(FontLines, EveryGlyphsInkStaysInsideItsRows) {
    for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
        const Rows rows = inkRows(glyph);
        if (rows.last < rows.first) continue;  // the space
        EXPECT_GE(rows.first, kInkTop) << charName(glyph);
        EXPECT_LE(rows.last, kInkBottom) << charName(glyph);
    }
    // Capitals and digits fill the rows from the top to the baseline: the rows are used, not
    // just allowed.
    for (const char ch : std::string("ABEHMTXZ0147")) {
        const Rows rows = inkRows(ch - kFirstChar);
        EXPECT_EQ(rows.first, kInkTop) << ch;
        EXPECT_EQ(rows.last, kBaseline) << ch;
    }
    for (const char ch : std::string("gjpqy")) EXPECT_EQ(inkRows(ch - kFirstChar).last, kInkBottom) << ch;
}

// Screen rows [top, bottom) that a line covers.
struct Band {
    int top, bottom;
    bool meets(const Band& other) const { return top < other.bottom && other.top < bottom; }
};

TEST(FontLines, SixMessagesStackedNeverTouchAndAllStayOnScreen) {
    GameFixture game;
    const tMessenger& messenger = *program->messages;
    // Whatever letters stand above one another, a line reaches no higher than the font's
    // highest inked row and no lower than its lowest; the outline adds one font pixel around.
    Rows all;
    for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
        const Rows rows = inkRows(glyph);
        all.first = std::min(all.first, rows.first), all.last = std::max(all.last, rows.last);
    }
    constexpr int kScale = 2;  // messages are drawn at double size
    const int pitch = messenger.txtHeight + messenger.offset;
    auto ink = [&](int slot) {
        const int y = static_cast<int>(messenger.y) - pitch * slot;
        return Band{y + kScale * all.first, y + kScale * (all.last + 1)};
    };
    auto outlined = [&](int slot) {
        const Band b = ink(slot);
        return Band{b.top - kScale, b.bottom + kScale};
    };
    for (int slot = 0; slot < tMessenger::kSlots; ++slot) {
        EXPECT_GE(outlined(slot).top, 0) << "line " << slot;
        EXPECT_LE(outlined(slot).bottom, Constants::SCREEN_HEIGHT) << "line " << slot << " is cut off";
        for (int other = 0; other < tMessenger::kSlots; ++other) {
            if (other == slot) continue;
            // Outlines may merge between two lines, but no letter ever crosses into the
            // outline of its neighbour, let alone its letters.
            EXPECT_FALSE(ink(slot).meets(outlined(other))) << "lines " << slot << " and " << other;
        }
    }
}

}  // namespace
