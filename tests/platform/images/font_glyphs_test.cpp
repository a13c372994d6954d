/*
 * Checks the 8x16 bitmap font table in three ways. Every glyph from kFirstChar on keeps bit 0x01
 * clear in each row and has some set row, except the space, which must be blank. Chosen look-alike
 * pairs differ in at least one row byte. Lowercase letters, capitals and digits have their lowest
 * drawn row on kBaseline, and only g, j, p, q and y reach below it. The helpers find a glyph by
 * its offset from kFirstChar and treat each row as one byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/images/font8x16.h"

namespace {

// The character must lie in the table's range, since it is turned into an index by subtracting
// kFirstChar.
const unsigned char* glyphOf(char ch) { return font8x16::kGlyphs[ch - font8x16::kFirstChar]; }

bool rowsDiffer(char a, char b) {
    // A single differing row byte, even one pixel, is enough to make two glyphs distinct.
    for (int row = 0; row < font8x16::kHeight; ++row)
        if (glyphOf(a)[row] != glyphOf(b)[row]) return true;
    return false;
}

int lowestSetRow(char ch) {
    // Scanning from the bottom row upward makes the first nonzero row the lowest one drawn; an
    // empty glyph gives -1, which fails every baseline check below.
    for (int row = font8x16::kHeight - 1; row >= 0; --row)
        if (glyphOf(ch)[row] != 0) return row;
    return -1;
}

TEST(FontGlyphs, EveryVisibleCharacterHasPixelsAndLeavesTheSpacingColumnEmpty) {
    for (int code = font8x16::kFirstChar; code < font8x16::kFirstChar + font8x16::kGlyphCount; ++code) {
        const unsigned char* glyph = font8x16::kGlyphs[code - font8x16::kFirstChar];
        int setRows = 0;
        for (int row = 0; row < font8x16::kHeight; ++row) {
            // The lowest bit of each row byte is the column this test requires to stay empty, so
            // neighbouring glyphs never touch.
            EXPECT_EQ(glyph[row] & 0x01, 0) << "code " << code << " row " << row;
            if (glyph[row] != 0) ++setRows;
        }
        // The space is the only code that is expected to be blank.
        if (code == ' ')
            EXPECT_EQ(setRows, 0);
        else
            EXPECT_GT(setRows, 0) << "code " << code;
    }
}

TEST(FontGlyphs, LookAlikeCharactersAreDistinct) {
    const char* pairs[] = {"0O", "0o", "1l", "1I", "lI", "Il", "5S", "8B", "2Z", "Oo", "DO", "Q0"};
    for (const char* pair : pairs) EXPECT_TRUE(rowsDiffer(pair[0], pair[1])) << pair;
}

TEST(FontGlyphs, LettersSitOnOneBaselineAndOnlyDescendersGoBelowIt) {
    constexpr int kBaseline = font8x16::kBaseline;
    const std::string descenders = "gjpqy";
    for (char ch = 'a'; ch <= 'z'; ++ch) {
        // A descender such as 'g' must end on a larger row index than kBaseline, while every other
        // lowercase letter ends exactly on it.
        if (descenders.find(ch) != std::string::npos)
            EXPECT_GT(lowestSetRow(ch), kBaseline) << ch;
        else
            EXPECT_EQ(lowestSetRow(ch), kBaseline) << ch;
    }
    for (char ch = 'A'; ch <= 'Z'; ++ch) EXPECT_EQ(lowestSetRow(ch), kBaseline) << ch;
    for (char ch = '0'; ch <= '9'; ++ch) EXPECT_EQ(lowestSetRow(ch), kBaseline) << ch;
}

}  // namespace
