// The rests of paced play: frames on one grid of display refreshes, a late frame keeping the grid
// unless it is a whole refresh late, and the test that tells real vertical sync from a pretence.

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/refresh_schedule.h"

namespace {

using platform::RefreshSchedule;

TEST(RefreshSchedule, RestsKeepFramesOnTheGridOfRefreshes) {
    struct Case {
        const char* what;
        std::vector<double> wakes;  // when each frame's wait began, ms
        std::vector<double> rests;  // the rest asked for, ms
    };
    const Case cases[] = {
        {"the first frame is due at once", {5}, {0}},
        {"quick frames rest to the next refresh", {0, 2, 19, 35}, {0, 14.6667, 14.3333, 15}},
        // The grid does not drift by the time each frame took.
        {"a frame late by part of a refresh keeps the grid", {0, 20, 34}, {0, 0, 0}},
        {"and the next rests to the grid again", {0, 20, 30}, {0, 0, 3.3333}},
        {"a frame a whole refresh late starts the grid afresh", {0, 40, 42}, {0, 0, 14.6667}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefreshSchedule schedule(1000.0 / 60);
        ASSERT_EQ(c.wakes.size(), c.rests.size());
        for (std::size_t i = 0; i < c.wakes.size(); ++i) EXPECT_NEAR(schedule.RestBefore(c.wakes[i]), c.rests[i], 1e-3) << i;
    }
}

TEST(RefreshSchedule, WithVerticalSyncTheFrameIsDueItsLeadBeforeTheNextRefresh) {
    RefreshSchedule schedule(1000.0 / 60);
    schedule.Refreshed(100.0, 3.0);  // a present came back on the refresh at 100 ms
    EXPECT_NEAR(schedule.RestBefore(101.0), 116.6667 - 3.0 - 101.0, 1e-3);
    schedule.Refreshed(116.7, 50.0);  // a lead beyond a whole refresh is one refresh
    EXPECT_NEAR(schedule.RestBefore(117.0), 0.0, 1e-9);
}

TEST(RefreshSchedule, TheDisplaysRateOr60HzWhenItSaysNothingUsable) {
    EXPECT_NEAR(platform::RefreshIntervalMs(60), 16.6667, 1e-3);
    EXPECT_NEAR(platform::RefreshIntervalMs(144), 6.9444, 1e-3);
    for (int nonsense : {0, -1, 100000}) EXPECT_NEAR(platform::RefreshIntervalMs(nonsense), 16.6667, 1e-3) << nonsense;
}

TEST(RefreshSchedule, PresentsWaitForTheRefreshOnlyWhenMostComeOnARefresh) {
    struct Case {
        const char* what;
        std::vector<double> gaps;
        bool waited;
    };
    const Case cases[] = {
        {"every present a refresh apart", {16.7, 16.6, 16.7, 16.7, 16.6, 16.7, 16.7}, true},
        {"one missed refresh among them", {16.7, 33.3, 16.7, 16.6, 16.7, 16.7, 16.7}, true},
        {"back to back: vsync only claimed", {1.2, 1.1, 1.3, 1.2, 1.2, 1.1, 1.2}, false},
        {"a few slow frames do not make vsync", {1.2, 20.0, 1.3, 21.0, 1.2, 1.1, 1.2}, false},
        {"a slow renderer is no vsync", {40.0, 52.0, 45.0, 61.0, 38.0, 47.0, 55.0}, false},
        {"nothing measured", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::PresentsWaitForRefresh(c.gaps, 1000.0 / 60), c.waited);
    }
}

}  // namespace
