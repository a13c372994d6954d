/*
 * RandomInt and RandomFloat are checked after SeedRandom. RandomInt must fill the inclusive range
 * between its bounds in either order, without overflow at the extremes. RandomFloat must stay in
 * the half-open range and split evenly about its middle. Reseeding must replay the same mix of
 * draws.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/platform.h"

namespace {

TEST(Random, IntegersCoverTheInclusiveRangeWhicheverWayTheBoundsCome) {
    struct Row {
        int a, b;
        int lo, hi;
    };
    // Each row gives the bounds as passed and the range expected. {6, 1} and {0, -1} come
    // reversed, and {5, 5} must always give 5.
    const Row rows[] = {{1, 6, 1, 6}, {6, 1, 1, 6}, {-3, 3, -3, 3}, {5, 5, 5, 5}, {0, -1, -1, 0}};
    SeedRandom(7);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << ".." << row.b);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int value = RandomInt(row.a, row.b);
            ASSERT_GE(value, row.lo);
            ASSERT_LE(value, row.hi);
            seen.insert(value);
        }
        // 2000 draws over at most 7 values must reach each of them.
        EXPECT_EQ(static_cast<int>(seen.size()), row.hi - row.lo + 1);
    }
}

TEST(Random, ExtremeIntegerBoundsDoNotOverflow) {
    for (int i = 0; i < 100; ++i) {
        // The range INT_MIN to INT_MAX holds 2^32 values, more than an int can count.
        int value = RandomInt(INT_MAX, INT_MIN);
        (void)value;  // any int is in range; what matters is no overflow (UBSan checks)
        EXPECT_GE(RandomInt(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    }
}

TEST(Random, FloatsStayInTheHalfOpenRangeAndSpreadOverIt) {
    struct Row {
        double a, b;
    };
    // {1, 0} and {400, 350} come reversed, so the range is taken from the smaller to the larger
    // bound.
    const Row rows[] = {{0.0, 1.0}, {1.0, 0.0}, {-50.0, 50.0}, {400.0, 350.0}};
    SeedRandom(99);
    for (const auto& row : rows) {
        double lo = std::min(row.a, row.b), hi = std::max(row.a, row.b);
        int lowerHalf = 0;
        for (int i = 0; i < 4000; ++i) {
            double value = RandomFloat(row.a, row.b);
            ASSERT_GE(value, lo);
            ASSERT_LT(value, hi);
            // Out of 4000 draws about 2000 should fall below the midpoint; the check allows 10
            // percent either way.
            lowerHalf += value < (lo + hi) / 2 ? 1 : 0;
        }
        EXPECT_NEAR(lowerHalf, 2000, 200);
    }
    // With equal bounds the half-open range would be empty, yet the bound itself must come back.
    EXPECT_EQ(RandomFloat(3.5, 3.5), 3.5);
}

TEST(Random, TheSameSeedReplaysTheSameNumbers) {
    // Ints and floats are both stored as double, so one vector compares the interleaved sequence.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(RandomInt(0, 1000));
            values.push_back(RandomFloat(-1, 1));
        }
        return values;
    };
    SeedRandom(123456789);
    auto first = draw();
    SeedRandom(123456789);
    EXPECT_EQ(draw(), first);
    // A seed one higher must already give a different sequence.
    SeedRandom(123456790);
    EXPECT_NE(draw(), first);
}

}  // namespace
