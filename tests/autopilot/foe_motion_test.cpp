// Where the autopilot expects an enemy on its way to a point to stand a few steps on, against
// where the game then moves it: walking up and stopping at the point, running onto it when a
// step is longer than the point's tolerance, and standing still without such an order.

#include <gtest/gtest.h>

#include "autopilot/foe_motion.h"
#include "autopilot/pilot_fixture.h"
#include "enemies/ai_constants.h"
#include "enemies/dummy.h"

namespace {

enum class Order { WALK_TO_POINT, FLANK_LEFT, NONE };

struct Case {
    const char* name;
    int stepMs;
    Order order;
    float gap;     // px from the droid to its point
    int moves;     // steps it takes to stand at its point, 0 when it never does
};

TEST(FoeMotion, TheExpectedStepsAreTheOnesTheGameTakes) {
    constexpr int kSteps = 24;
    const Case cases[] = {
        {"walks up and stops", 33, Order::WALK_TO_POINT, 40, 15},
        {"walks back and stops", 100, Order::WALK_TO_POINT, -50, 7},
        {"runs and stops", 16, Order::FLANK_LEFT, 57.6f, 6},
        {"runs onto its point though a step is longer than the tolerance", 16, Order::FLANK_LEFT, 33, 4},
        {"runs onto its point in one of the longest steps", 100, Order::FLANK_LEFT, 33, 1},
        {"has no order and stands", 100, Order::NONE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture game;
        game.startInDrillpod();
        game.enterRoom(tRoom::loadWastes(), 1000, 515);
        auto droid = game.spawnDroidAt(1000 - 120 - c.gap, 515);  // the robot stays at 1000
        if (c.order == Order::WALK_TO_POINT) {
            droid->setMoveTarget(droid->x + c.gap, droid->y);
            droid->startMoveToPoint();
        } else if (c.order == Order::FLANK_LEFT) {
            droid->goFlankLeft();
        } else {
            droid->setStateWait(60000);
        }
        float expected[kSteps + 1];
        for (int steps = 1; steps <= kSteps; ++steps)
            expected[steps] = autopilot::xAfterSteps(*droid, steps, c.stepMs);

        // The pass that finds the droid at its point gives it its next order; the look ahead
        // ends there.
        const int order = droid->aiState;
        int steps = 0;
        while (steps < kSteps && droid->aiState == order) {
            game.step(c.stepMs);
            ++steps;
            EXPECT_FLOAT_EQ(droid->x, expected[steps]) << "after " << steps << " steps";
        }
        EXPECT_EQ(steps, c.moves ? c.moves + 1 : kSteps);
    }
}

}  // namespace
