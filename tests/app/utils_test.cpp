/*
 * Pins down small helpers: isWithin and isPointInRect exclude their bounds, isSameType compares
 * dynamic types, getDistance is Euclidean, and timerElapsed handles a zero timer, a one-shot
 * deadline and a repeating interval. The timer tests run in a GameFixture and move the headless
 * clock with AdvanceMs.
 */
#include <gtest/gtest.h>

#include "app/utils.h"
#include "support/game_fixture.h"

TEST(Utils, WithinAndPointInRectAreStrict) {
    struct Case { float value, centre, tolerance; bool within; };
    // Bounds are excluded: 4 and 6 lie exactly 1 from 5 and are out, 4.01 is in, and tolerance 0
    // excludes even the centre.
    for (const Case& c : {Case{5, 5, 1, true}, Case{4, 5, 1, false}, Case{6, 5, 1, false},
                          Case{4.01f, 5, 1, true}, Case{5, 5, 0, false}})
        EXPECT_EQ(isWithin(c.value, c.centre, c.tolerance), c.within)
            << c.value << " within " << c.centre << " +- " << c.tolerance;

    struct Point { float x, y; bool inside; };
    for (const Point& p : {Point{5, 5, true}, Point{0, 5, false}, Point{10, 5, false},
                           Point{5, 0, false}, Point{5, 10, false}, Point{0.001f, 9.999f, true}})
        EXPECT_EQ(isPointInRect(p.x, p.y, 0, 0, 10, 10), p.inside) << p.x << "," << p.y;
}

TEST(Utils, SameTypeComparesConcreteClasses) {
    struct Base { virtual ~Base() = default; };
    struct Derived : Base {};
    Base base;
    Derived derived, other;
    const Base& derivedAsBase = derived;
    EXPECT_TRUE(isSameType(derived, other));
    EXPECT_TRUE(isSameType(derivedAsBase, other));
    EXPECT_FALSE(isSameType(base, derivedAsBase));
}

TEST(Utils, DistanceIsEuclidean) { EXPECT_FLOAT_EQ(getDistance(3, -4), 5); }

class TimerTest : public ::testing::Test {
protected:
    GameFixture game;
};

TEST_F(TimerTest, ZeroTimerHasElapsedAtOnce) {
    int32_t timer = 0;
    EXPECT_TRUE(timerElapsed(timer, 0));
    EXPECT_EQ(timer, 0) << "interval 0 must not re-arm";
}

TEST_F(TimerTest, OneShotDeadlineStaysTrueOncePassed) {
    headless::AdvanceMs(100);
    int32_t timer = 150;
    EXPECT_FALSE(timerElapsed(timer, 0));
    headless::AdvanceMs(49);
    EXPECT_FALSE(timerElapsed(timer, 0));
    headless::AdvanceMs(1);
    EXPECT_TRUE(timerElapsed(timer, 0));
    headless::AdvanceMs(500);
    EXPECT_TRUE(timerElapsed(timer, 0));
    EXPECT_EQ(timer, 150);
}

// With interval 2 it fires at 0, 2, ..., 18 ms, ten times; the second ask in a millisecond gets
// false, and the firing at 18 re-arms it to 20.
TEST_F(TimerTest, IntervalFiresAtMostOncePerInterval) {
    int32_t timer = 0;
    int fired = 0;
    for (int ms = 0; ms < 20; ++ms) {
        if (timerElapsed(timer, 2)) ++fired;
        if (timerElapsed(timer, 2)) ++fired;  // a second ask in the same millisecond
        headless::AdvanceMs(1);
    }
    EXPECT_EQ(fired, 10);
    EXPECT_EQ(timer, 20);
}
