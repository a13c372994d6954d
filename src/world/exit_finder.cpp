/*
 * Each time kEveryMs of program time has passed, this adds a short-lived arrow to the UI list at
 * each used exit slot of the robot's current room. A single static timer paces these rounds across
 * room changes. Each arrow sits at its exit's left edge, halfway down the exit's height, and
 * points the way exitDirection says.
 */
#include "world/exit_finder.h"

#include <cstddef>

#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "effects/exit_arrow.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {
constexpr int32_t kEveryMs = 4000;
constexpr int kArrowLifetimeMs = 334;
}  // namespace

int32_t tExitFinder::exitFinderTimer = 0;

void tExitFinder::update() {
    if (!timerElapsed(exitFinderTimer, kEveryMs)) return;
    const std::shared_ptr<tRoom>& room = program->bot->currentRoom;
    for (std::size_t i = 0; i < room->exitRegionX1.size(); ++i) {
        // A slot whose left edge is 0 holds no exit (rooms use -1 for an exit at the left edge).
        if (room->exitRegionX1[i] == 0) continue;
        const int32_t y1 = room->exitRegionY1[i];
        const int32_t y2 = room->exitRegionY2[i];
        const float arrowX = static_cast<float>(room->exitRegionX1[i]);
        // Graveyard's exit runs from y 430 to 602, which gives 602 - 172 / 2 = 516; with an odd
        // span, the integer division leaves the point one half pixel nearer y2.
        const float arrowY = static_cast<float>(y2 - (y2 - y1) / 2);
        program->listUi.AddLast(
            tExitArrow::Create(arrowX, arrowY, room, room->exitDirection[i], kArrowLifetimeMs));
    }
}
