// The autopilot's way from the title through every room and every wave into the Monolith.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "app/program.h"
#include "autopilot/headless_run.h"
#include "autopilot/pilot_fixture.h"
#include "player/battlebot.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

bool inMonolith() { return program->bot && program->bot->currentRoom->name == "Monolith"; }

TEST(AutopilotRoute, FromTheTitleThroughEveryWaveIntoTheMonolith) {
    GameFixture game;
    SeedRandom(7);
    autopilot::HeadlessRun run;
    run.stepMs = 16;
    run.limitMs = 10 * 60 * 1000;
    run.stopWhen = inMonolith;
    const autopilot::RunReport report = autopilot::playHeadless(run);

    const std::vector<std::string> rooms = {"Drillpod", "Graveyard",  "Drillpod", "Graveyard",
                                            "Technology Tree", "The Wastes", "Caves", "Monolith"};
    EXPECT_EQ(report.rooms, rooms) << "up the pad, down the hole, up again and out to the right";
    // The Technology Tree's droid, 2 + 5 in The Wastes, 7 in the Caves.
    EXPECT_EQ(report.enemiesDestroyed, 15);
    EXPECT_LT(report.playMs, 4 * 60 * 1000);
}

// The pad and the hole take only a robot that stands still on them. With the longest steps
// the robot walks 20 px a step, more than the spot it aims for is wide; it still comes to rest
// there, from wherever it starts in the Drillpod.
TEST(AutopilotRoute, UpThePadDownTheHoleAndUpAgainAtEveryStepLength) {
    const std::vector<std::string> rooms = {"Drillpod", "Graveyard", "Drillpod", "Graveyard"};
    struct Start {
        float x, y;
    };
    for (int stepMs : {1, 16, 33, 50, 66, 80, 100}) {
        for (Start start : {Start{388, 450}, Start{170, 598}, Start{640, 431}}) {
            SCOPED_TRACE(testing::Message() << stepMs << " ms steps from (" << start.x << ", " << start.y << ")");
            PilotFixture pilot(stepMs);
            pilot.game.startInDrillpod();
            pilot.bot().x = start.x;
            pilot.bot().y = start.y;
            pilot.runUntil([&] { return pilot.pilot.roomsEntered().size() == rooms.size(); }, 30000);
            EXPECT_EQ(pilot.pilot.roomsEntered(), rooms);
        }
    }
}

// Steps of a whole pixel (5 ms at 200 px/s) from a whole-numbered x end exactly on the edge of
// the exit at the room's right edge; the walk out goes through wherever it comes to rest.
TEST(AutopilotRoute, LeavesThroughTheExitAtTheRoomsEdgeWhereverTheWalkComesToRest) {
    for (float startX : {2700.0f, 2700.5f, 2700.25f}) {
        SCOPED_TRACE(testing::Message() << "from x " << startX);
        PilotFixture pilot(5);
        pilot.game.enterRoom(tRoom::loadWastes(), startX, 515);
        const int64_t took = pilot.runUntil([] { return program->room->name != "The Wastes"; }, 8000);
        EXPECT_EQ(program->room->name, "Caves");
        EXPECT_LT(took, 8000);
    }
}

}  // namespace
