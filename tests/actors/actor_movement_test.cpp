/*
 * Checks how a tActor steps, how checkMoveableArea decides whether the next step in a direction is
 * allowed, and how checkExitRegion carries a walker into another room. Each case builds a bare
 * tRoom with room(), places an actor in it with walker(), and sets the frame time with game.step
 * first, because a step's length is speed times frame time. Fight rules are switched on by setting
 * the room's enemyCounter and lastPlayerX directly. Walkers sit in the game's world list, so each
 * case removes its walker before the next. The frame-time and exit-crossing tests step actors by
 * hand with stepTowards instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/actor_fixture.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "world/room.h"

namespace {

// Corners of a forbidden rectangle as room() writes them into a slot; as the cases below show, an
// x1 of 0 leaves the slot empty.
struct Rect { int x1, y1, x2, y2; };

class ActorMovementTest : public ActorTest {
protected:
    // A bare room: 800 x 600 unless told otherwise, floor band from 432 down, no rectangles.
    std::shared_ptr<tRoom> room(int width = 800, std::initializer_list<Rect> blocked = {}) {
        auto r = std::make_shared<tRoom>();
        r->name = "Test room";
        r->width = width;
        r->height = 600;
        r->yThreshold = 432;
        // Rectangles fill slots 0, 1, ... in the order given; unfilled slots are left as the new
        // tRoom has them.
        int i = 0;
        for (const Rect& b : blocked) {
            r->unwalkableAreaX1[i] = b.x1;
            r->unwalkableAreaY1[i] = b.y1;
            r->unwalkableAreaX2[i] = b.x2;
            r->unwalkableAreaY2[i] = b.y2;
            ++i;
        }
        return r;
    }

    // Moves a spawned actor into the given room instead of the running one, at 200 px/s unless
    // told otherwise; it stays in the world list, so callers remove it when done.
    std::shared_ptr<tActor> walker(const std::shared_ptr<tRoom>& in, float x, float y, float speed = 200) {
        auto actor = spawn(x, y);
        actor->currentRoom = in;
        actor->speed = speed;
        return actor;
    }
};

// ---------------------------------------------------------------- elementary steps

TEST_F(ActorMovementTest, StepsMoveBySpeedTimesFrameTimeAndOnlySidewaysStepsTurn) {
    // The member-function pointer lets one loop call each elementary step on a fresh actor.
    struct Case { void (tActor::*step)(); float dx, dy; int facing; };
    // At 200 px/s a 0.020 s frame gives 200 * 0.020 = 4 px per step; up and down expect facing to
    // stay 0, so only left and right turn the actor.
    const Case cases[] = {
        {&tActor::moveLeft, -4, 0, Constants::FACING_LEFT},
        {&tActor::moveRight, 4, 0, Constants::FACING_RIGHT},
        {&tActor::moveUp, 0, -4, 0},
        {&tActor::moveDown, 0, 4, 0},
    };
    game.step(20);  // frame time 0.020 s
    for (const Case& c : cases) {
        // A plain tActor outside the world list, so only the call below moves it.
        tActor actor;
        actor.x = 300;
        actor.y = 500;
        actor.speed = 200;
        (actor.*c.step)();
        EXPECT_FLOAT_EQ(actor.x, 300 + c.dx);
        EXPECT_FLOAT_EQ(actor.y, 500 + c.dy);
        EXPECT_EQ(actor.facing, c.facing);
    }
}

TEST_F(ActorMovementTest, AMoveTargetIsJustRemembered) {
    tActor actor;
    actor.setMoveTarget(120, 480);
    EXPECT_EQ(actor.targetX, 120);
    EXPECT_EQ(actor.targetY, 480);
}

// ---------------------------------------------------------------- walkable area

struct AreaCase {
    std::string name;
    float x, y, speed;
    int direction;
    bool allowed;
};

TEST_F(ActorMovementTest, TheRoomsBoundsHoldWalkersOnTheFloor) {
    // Across, the probe is x minus or plus speed * 0.1 and must lie strictly inside 0..width: 15 -
    // 20 = -5 and 20 - 20 = 0 are refused, 21 - 20 = 1 passes, and at 75 px/s 15 - 7.5 = 7.5
    // passes, while 780 + 20 = 800 meets the width. Up and down test the present y against 432 <=
    // y < 600, and direction 7 passes even at y 700.
    const AreaCase cases[] = {
        // a tenth of a second ahead across: 20 px at 200 px/s
        {"left, probe at -5", 15, 500, 200, Constants::DIR_LEFT, false},
        {"left, probe at 0", 20, 500, 200, Constants::DIR_LEFT, false},
        {"left, probe at 1", 21, 500, 200, Constants::DIR_LEFT, true},
        {"left, slower walker sees less far", 15, 500, 75, Constants::DIR_LEFT, true},
        {"right, probe at 800", 780, 500, 200, Constants::DIR_RIGHT, false},
        {"right, probe at 799", 779, 500, 200, Constants::DIR_RIGHT, true},
        // depth: the present row is tested, not the probe
        {"up from the top of the band", 300, 432, 200, Constants::DIR_UP, true},
        {"up from just above it", 300, 431.9f, 200, Constants::DIR_UP, false},
        {"down from the last row", 300, 599.9f, 200, Constants::DIR_DOWN, true},
        {"down from the bottom", 300, 600, 200, Constants::DIR_DOWN, false},
        {"no direction", 300, 700, 200, 7, true},
    };
    auto r = room();
    for (const AreaCase& c : cases) {
        auto actor = walker(r, c.x, c.y, c.speed);
        EXPECT_EQ(actor->checkMoveableArea(c.direction), c.allowed) << c.name;
        program->list.Remove(actor);
    }
}

TEST_F(ActorMovementTest, ForbiddenRectanglesBlockOnlyTheirInside) {
    struct Case { std::string name; Rect rect; float x, y; int direction; bool allowed; };
    // Going left from x 150 at 200 px/s the probe is at 130; vertical probes sit 2 px from y 500,
    // at 502 or 498. A probe on an edge passes and only one strictly inside is refused, so x2 130
    // passes and x2 131 blocks.
    const Case cases[] = {
        {"starting at x1 -1 blocks from the left edge", {-1, 430, 144, 602}, 150, 500, Constants::DIR_LEFT, false},
        {"x1 0 is an empty slot", {0, 430, 144, 602}, 150, 500, Constants::DIR_LEFT, true},
        {"probe on the right edge", {-1, 430, 130, 602}, 150, 500, Constants::DIR_LEFT, true},
        {"probe just inside the right edge", {-1, 430, 131, 602}, 150, 500, Constants::DIR_LEFT, false},
        {"probe on the left edge", {320, 430, 500, 602}, 300, 500, Constants::DIR_RIGHT, true},
        {"probe on the top edge", {100, 502, 300, 602}, 200, 500, Constants::DIR_DOWN, true},
        {"probe just below the top edge", {100, 501, 300, 602}, 200, 500, Constants::DIR_DOWN, false},
        {"probe on the bottom edge, going up", {100, 430, 300, 498}, 200, 500, Constants::DIR_UP, true},
        {"probe on the top edge, going up", {100, 498, 300, 602}, 200, 500, Constants::DIR_UP, true},
        {"rectangle around the probe, going up", {100, 430, 300, 499}, 200, 500, Constants::DIR_UP, false},
    };
    game.step(5);  // a short frame: the 1 px step stays inside the 2 px look-ahead
    for (const Case& c : cases) {
        // Each case gets a fresh room holding just its own rectangle in slot 0.
        auto actor = walker(room(800, {c.rect}), c.x, c.y);
        EXPECT_EQ(actor->checkMoveableArea(c.direction), c.allowed) << c.name;
        program->list.Remove(actor);
    }
}

TEST_F(ActorMovementTest, EveryRectangleSlotIsTested) {
    // Slot 0 lies far to the right and cannot block; slot 1 (-1..144) holds the probe at 130, so a
    // refusal shows slot 1 is checked too.
    auto r = room(800, {{500, 430, 600, 602}, {-1, 430, 144, 602}});
    auto actor = walker(r, 150, 500);
    EXPECT_FALSE(actor->checkMoveableArea(Constants::DIR_LEFT)) << "the second slot blocks";
}

TEST_F(ActorMovementTest, DuringAFightWalkersMayNotLeaveTheScreen) {
    // The Wastes' width; the fight's camera centres on x 1000, so the screen shows 600..1400.
    auto r = room(2764);
    r->enemyCounter = 1;
    r->lastPlayerX = 1000;
    game.enterRoom(r, 1000, 500);
    struct Case { std::string name; float x; int direction; bool allowed; };
    // Screen x is x - 600 and the probe adds or subtracts 20 px, so 1385 + 20 = 1405 is screen x
    // 805, past the 800 px screen.
    const Case cases[] = {
        {"screen x 15, probe at -5", 615, Constants::DIR_LEFT, false},
        {"screen x 21, probe at 1", 621, Constants::DIR_LEFT, true},
        {"screen x 779, probe at 799", 1379, Constants::DIR_RIGHT, true},
        {"screen x 785, probe at 805", 1385, Constants::DIR_RIGHT, false},
    };
    for (const Case& c : cases) {
        auto actor = walker(r, c.x, 500);
        EXPECT_EQ(actor->checkMoveableArea(c.direction), c.allowed) << c.name;
        program->list.Remove(actor);
    }

    // With no enemies, the same x 615 probes at 595, well inside the room's 0..2764.
    r->enemyCounter = 0;
    auto free = walker(r, 615, 500);
    EXPECT_TRUE(free->checkMoveableArea(Constants::DIR_LEFT)) << "without a fight the room's edge counts";
}

// ---------------------------------------------------------------- every frame time

namespace {
// Start points at 200 px/s around the wall used below, one per side, each walking towards it.
struct Approach {
    std::string name;
    float x, y;
    int direction;
};
const Approach kApproaches[] = {
    {"from the left", 200, 500, Constants::DIR_RIGHT},
    {"from the right", 600, 500, Constants::DIR_LEFT},
    {"from below", 400, 595, Constants::DIR_UP},
    {"from above", 400, 435, Constants::DIR_DOWN},
};
// Frame times in ms, from a 0.2 px step at 1 ms up to a 20 px step at 100 ms.
const int kFrameMs[] = {1, 5, 10, 12, 16, 33, 50, 100};

// Any direction other than left, right or up steps down.
void stepTowards(tActor& actor, int direction) {
    switch (direction) {
        case Constants::DIR_LEFT: actor.moveLeft(); break;
        case Constants::DIR_RIGHT: actor.moveRight(); break;
        case Constants::DIR_UP: actor.moveUp(); break;
        default: actor.moveDown(); break;
    }
}

// Walks as the robot's keys do: a step whenever the test allows one. The steps it took.
int walkUntilStopped(tActor& actor, int direction) {
    // The 10000-step cap ends the loop if the walker is never refused, so the test fails on
    // position instead of hanging.
    int steps = 0;
    while (steps < 10000 && actor.checkMoveableArea(direction)) {
        stepTowards(actor, direction);
        ++steps;
    }
    return steps;
}
}  // namespace

TEST_F(ActorMovementTest, AtEveryFrameTimeAWalkerStopsClearOfAForbiddenRectangle) {
    // The wall spans 300..500 across and 470..560 down, inside the floor band, so only the wall
    // stops these approaches.
    const Rect wall{300, 470, 500, 560};
    for (const int ms : kFrameMs) {
        // Set before the four walkers, so every step of their walks is 200 * ms / 1000 px long.
        game.step(ms);
        for (const Approach& a : kApproaches) {
            SCOPED_TRACE(testing::Message() << a.name << ", " << ms << " ms frames");
            auto actor = walker(room(800, {wall}), a.x, a.y);
            program->list.Remove(actor);  // moved by hand here, not by its own mind
            // Each start is farther from the wall than any look-ahead, so at least one step must
            // be taken.
            ASSERT_GT(walkUntilStopped(*actor, a.direction), 0);
            // Here standing on an edge counts as touching the wall, unlike the probe rule, which
            // lets a probe sit on an edge.
            const bool onOrIn = actor->x >= wall.x1 && actor->x <= wall.x2 && actor->y >= wall.y1 && actor->y <= wall.y2;
            EXPECT_FALSE(onOrIn) << "stopped at " << actor->x << ", " << actor->y;
            // ...and close to it: no further than the look-ahead and one step.
            const float gap = std::max({wall.x1 - actor->x, actor->x - wall.x2, wall.y1 - actor->y, actor->y - wall.y2});
            // For these approaches gap is the distance from the side walked towards. The bound is
            // the look-ahead (20 px across, 2 px up or down) or one step if that is longer, plus
            // one step: at 100 ms max(20, 20) + 20 = 40 px, and at 1 ms across 20 + 0.2 = 20.2 px.
            const float stepLength = 200 * ms / 1000.0f;
            const bool across = a.direction == Constants::DIR_LEFT || a.direction == Constants::DIR_RIGHT;
            EXPECT_LE(gap, std::max(across ? 20.0f : 2.0f, stepLength) + stepLength);
        }
    }
}

TEST_F(ActorMovementTest, AWalkerOnARectanglesEdgeMayWalkOff) {
    game.step(100);
    // The walker stands on the wall's bottom edge y 550: a probe to the right stays on that edge,
    // a probe down leaves the wall and a probe up lands inside it.
    auto actor = walker(room(800, {{300, 450, 500, 550}}), 400, 550);
    EXPECT_TRUE(actor->checkMoveableArea(Constants::DIR_RIGHT)) << "along the edge";
    EXPECT_TRUE(actor->checkMoveableArea(Constants::DIR_DOWN)) << "away from it";
    EXPECT_FALSE(actor->checkMoveableArea(Constants::DIR_UP)) << "into it";
}

TEST_F(ActorMovementTest, AStepThatCrossesTheFloorsTopOrBottomEndsJustPastIt) {
    struct Case { std::string name; float y; int direction, ms; float expectedY; };
    // The largest float below 432, the nearest a step may end above the band's top row.
    const float justAboveTheTop = std::nextafter(432.0f, 0.0f);
    // At 100 ms a step is 20 px: 440 - 20 = 420 is held just above 432 and 590 + 20 = 610 is held
    // at 600, while 580 + 20 lands on 600 exactly. At 5 ms, 432.5 - 1 = 431.5 is held the same
    // way, and starts outside the band (420, 605) move the full 20 px.
    const Case cases[] = {
        {"up across the top, long frame", 440, Constants::DIR_UP, 100, justAboveTheTop},
        {"up across the top, short frame", 432.5f, Constants::DIR_UP, 5, justAboveTheTop},
        {"up from the top row itself", 432, Constants::DIR_UP, 16, justAboveTheTop},
        {"down across the bottom, long frame", 590, Constants::DIR_DOWN, 100, 600},
        {"down across the bottom, short frame", 599.5f, Constants::DIR_DOWN, 5, 600},
        {"up inside the floor", 500, Constants::DIR_UP, 100, 480},
        {"down inside the floor", 500, Constants::DIR_DOWN, 100, 520},
        {"down onto the bottom", 580, Constants::DIR_DOWN, 100, 600},
        {"up from above the floor: no floor to keep to", 420, Constants::DIR_UP, 100, 400},
        {"down from below it", 605, Constants::DIR_DOWN, 100, 625},
    };
    auto r = room();
    for (const Case& c : cases) {
        // Set per case, because the expected y depends on this frame's step length.
        game.step(c.ms);
        auto actor = walker(r, 400, c.y);
        stepTowards(*actor, c.direction);
        EXPECT_FLOAT_EQ(actor->y, c.expectedY) << c.name;
        // Only for starts inside the band: after the step, the actor is either still in the band
        // or its next step the same way is refused.
        if (c.y >= 432 && c.y < 600) {
            EXPECT_FALSE(actor->checkMoveableArea(c.direction) && (actor->y < 432 || actor->y >= 600))
                << c.name << ": the next step that way is refused";
        }
        program->list.Remove(actor);
    }
}

// ---------------------------------------------------------------- exits

class ActorExitTest : public ActorMovementTest {
protected:
    // The Wastes' left exit (to the Caves, keeping the row) and an overlapping one that sets it.
    std::shared_ptr<tRoom> roomWithExits() {
        auto r = room(2764);
        // Arguments are slot, x1, y1, x2, y2, room, arrival x, arrival y and direction, as the
        // cases below use them; the two spans overlap on -1..20.
        r->setExitRegion(0, -1, 430, 20, 601, Constants::ROOM_CAVES, 2734, -1, Constants::DIR_LEFT);
        r->setExitRegion(1, -1, 430, 40, 601, Constants::ROOM_GRAVEYARD, 760, 560, Constants::DIR_LEFT);
        game.enterRoom(r, 300, 500);
        return r;
    }
};

TEST_F(ActorExitTest, WalkingIntoAnExitCarriesTheWalkerIntoItsRoom) {
    struct Case { std::string name; float x, y; std::string arrivalRoom; float arrivalX, arrivalY; };
    const Case cases[] = {
        {"first matching exit, destY -1 keeps the row", 10, 517, "Caves", 2734, 517},
        {"second exit sets the row", 30, 517, "Graveyard", 760, 560},
    };
    // A fresh room per case, because the previous case's arrival made another room the running
    // one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = roomWithExits();
        auto actor = walker(r, c.x, c.y);
        EXPECT_TRUE(actor->checkExitRegion());
        EXPECT_EQ(actor->x, c.arrivalX);
        EXPECT_EQ(actor->y, c.arrivalY);
        ASSERT_TRUE(program->room);
        EXPECT_EQ(program->room->name, c.arrivalRoom);
        EXPECT_EQ(actor->currentRoom, program->room);
        program->list.Remove(actor);
    }
}

TEST_F(ActorExitTest, NoExitFiresOnItsEdgeOrOutside) {
    struct Case { std::string name; float x, y; };
    // Exit rectangles are open: x 40 is exit 1's x2, and y 430 and 601 are the y1 and y2 both
    // exits share, so none of these fire.
    const Case cases[] = {
        {"on the right edge", 40, 500},
        {"on the top edge", 10, 430},
        {"on the bottom edge", 10, 601},
        {"outside", 300, 500},
    };
    for (const Case& c : cases) {
        auto r = roomWithExits();
        auto actor = walker(r, c.x, c.y);
        EXPECT_FALSE(actor->checkExitRegion()) << c.name;
        // A refused exit leaves the position, the walker's room and the running room unchanged.
        EXPECT_EQ(actor->x, c.x) << c.name;
        EXPECT_EQ(actor->currentRoom, r) << c.name;
        EXPECT_EQ(program->room, r) << c.name;
        program->list.Remove(actor);
    }
}

TEST_F(ActorExitTest, AWalkerCrossesIntoAnExitWhateverItsLastStep) {
    // The Caves' right exit, 12 px wide, 8 px short of the room's right edge, and the Wastes'
    // left one, ending at x 20 where the room's edge stops walkers.
    auto r = room(1698);
    // The exit spans 1678..1690 in a room 1698 wide, so the 20 px right probe from 1678 reaches
    // 1698, the room's width.
    r->setExitRegion(0, 1678, 430, 1690, 601, Constants::ROOM_MONOLITH, 30, -1, Constants::DIR_RIGHT);
    r->setExitRegion(1, -1, 430, 20, 601, Constants::ROOM_WASTES, 2734, -1, Constants::DIR_LEFT);
    struct Case { std::string name; float x; int direction, ms; const char* arrival; };
    // From 1678 at 5 ms one 1 px step reaches 1679, inside the exit. From 1677 at 100 ms one 20 px
    // step lands at 1697, past the exit's far side 1690, and arrival is still expected. At 1 ms,
    // about ten 0.2 px steps take 1676 past 1678. Going left, 20 - 1 = 19 and 21 - 20 = 1 both lie
    // inside -1..20.
    const Case cases[] = {
        {"right, from exactly on the exit's edge", 1678, Constants::DIR_RIGHT, 5, "Monolith"},
        {"right, overshooting the exit in one long step", 1677, Constants::DIR_RIGHT, 100, "Monolith"},
        {"right, from 2 px short of it at 1 ms", 1676, Constants::DIR_RIGHT, 1, "Monolith"},
        {"left, from exactly on the exit's edge", 20, Constants::DIR_LEFT, 5, "The Wastes"},
        {"left, overshooting the exit in one long step", 21, Constants::DIR_LEFT, 100, "The Wastes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Re-entered each case, because the previous arrival made another room the running one.
        game.enterRoom(r, 800, 500);
        game.step(c.ms);
        auto actor = walker(r, c.x, 500);
        program->list.Remove(actor);
        int steps = 0;
        // At most 1000 steps, and each must be allowed, so neither the room's edge nor the
        // look-ahead may stop the walker short of the exit.
        while (actor->currentRoom == r && steps++ < 1000) {
            ASSERT_TRUE(actor->checkMoveableArea(c.direction)) << "stopped at " << actor->x;
            stepTowards(*actor, c.direction);
            actor->checkExitRegion();
        }
        ASSERT_TRUE(program->room);
        EXPECT_EQ(program->room->name, c.arrival);
    }
}

TEST_F(ActorExitTest, TheRoomsEdgeStillHoldsBesideAnExitAndAShutOne) {
    auto r = room(1698);
    r->setExitRegion(0, 1678, 430, 1690, 560, Constants::ROOM_MONOLITH, 30, -1, Constants::DIR_RIGHT);
    game.enterRoom(r, 1000, 500);
    game.step(5);
    auto below = walker(r, 1678, 570);
    // y 570 lies below the exit's 430..560 rows, so the probe to 1698 meets the room's width and
    // is refused.
    EXPECT_FALSE(below->checkMoveableArea(Constants::DIR_RIGHT)) << "a row below the exit's span";
    auto facing = walker(r, 1678, 500);
    ASSERT_TRUE(facing->checkMoveableArea(Constants::DIR_RIGHT)) << "in front of the open exit";
    // With a fight on, the view 1298 ± 400 ends at 1698, and the screen rule refuses the same
    // probe that was allowed before.
    r->enemyCounter = 1;
    r->lastPlayerX = 1298;  // the fight's view ends at the room's right edge
    EXPECT_FALSE(facing->checkMoveableArea(Constants::DIR_RIGHT)) << "shut while enemies live";
}

TEST_F(ActorExitTest, ExitsStayShutWhileEnemiesAreAlive) {
    auto r = roomWithExits();
    r->enemyCounter = 1;
    // The walker at x 10 lies inside both exits, yet with enemies alive neither exit fires and
    // nothing moves.
    r->lastPlayerX = 400;
    auto actor = walker(r, 10, 500);
    EXPECT_FALSE(actor->checkExitRegion());
    EXPECT_EQ(actor->x, 10);
    EXPECT_EQ(program->room, r);

    // Clearing the counter is enough: the same walker then leaves through slot 0.
    r->enemyCounter = 0;
    EXPECT_TRUE(actor->checkExitRegion()) << "open again once the last enemy is gone";
}

}  // namespace
