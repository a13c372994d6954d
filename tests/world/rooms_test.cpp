// The six rooms as the game builds them: pictures, sizes, exits and where they lead, enemy
// triggers, forbidden rectangles, room objects, fixed enemies and messages.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "actors/object.h"
#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "effects/messenger.h"
#include "enemies/bottleboss.h"
#include "enemies/dummy.h"
#include "support/game_fixture.h"
#include "world/jump_controller.h"
#include "world/jump_pad.h"
#include "world/room.h"

namespace {

using C = Constants;
using Slots = tRoom::Slots;

// One exit as stored in the room's per-slot arrays: its region (x1, y1)-(x2, y2), the destination
// room id, the arrival point destX and destY, and a direction. A destY of -1 means no arrival y is
// given, and the arrival test then checks x alone.
struct Exit {
    int slot, x1, y1, x2, y2, destination, destX, destY, direction;
};
// One forbidden rectangle, to be compared with the unwalkableArea arrays at its slot.
struct Rect {
    int slot, x1, y1, x2, y2;
};
// One enemy trigger: the x that fires it and its level, both at the same slot. The x is a float
// because enemyTrigger holds floats.
struct Trigger {
    int slot;
    float x;
    int level;
};

// The expected build of one room. Only the listed slots are filled; every other slot must read
// zero, because the test compares whole zero-filled arrays.
struct RoomCase {
    int id;
    const char* name;
    int width, height;
    bool hasForeground;
    std::vector<Exit> exits;
    std::vector<Trigger> triggers;
    std::vector<Rect> forbidden;
    std::vector<std::string> messages;
    int enemyCounter;  // the room's own fixed enemy counts itself in
};

// The table is built once and shared by every test here. Graveyard's second forbidden rectangle
// (576, 412)-(810, 537) covers the mausoleum's steps, so arrivals at the right end of the
// Graveyard must land below y 537.
const std::vector<RoomCase>& roomTable() {
    static const std::vector<RoomCase> rooms = {
        {C::ROOM_DRILLPOD, "Drillpod", 800, 600, true,
         {},
         {},
         {{0, -1, 430, 144, 602}, {1, 651, 430, 802, 602}},
         {"Jump up from red jump pad to exit drillpod."},
         0},
        {C::ROOM_GRAVEYARD, "Graveyard", 800, 600, true,
         {{0, 780, 430, 812, 602, C::ROOM_TECHTREE, 20, -1, C::DIR_RIGHT}},
         {},
         {{0, 202, 418, 584, 487}, {1, 576, 412, 810, 537}},
         {"Jump near hole to re-enter drillpod."},
         0},
        {C::ROOM_TECHTREE, "Technology Tree", 800, 600, false,
         {{0, -2, 430, 20, 602, C::ROOM_GRAVEYARD, 760, 560, C::DIR_LEFT},
          {1, 780, 430, 802, 602, C::ROOM_WASTES, 20, -1, C::DIR_RIGHT}},
         {},
         {},
         {},
         1},
        {C::ROOM_WASTES, "The Wastes", 2764, 600, false,
         {{0, -1, 430, 20, 601, C::ROOM_TECHTREE, 710, -1, C::DIR_LEFT},
          {1, 2744, 430, 2766, 601, C::ROOM_CAVES, 30, -1, C::DIR_RIGHT}},
         {{0, 400.0f, 1}, {1, 1420.0f, 2}},
         {},
         {"Back + Forward + Punch = ELECTROBLAST"},
         0},
        {C::ROOM_CAVES, "Caves", 1698, 600, true,
         {{0, -1, 430, 20, 601, C::ROOM_WASTES, 2734, -1, C::DIR_LEFT},
          {1, 1678, 430, 1690, 601, C::ROOM_MONOLITH, 30, -1, C::DIR_RIGHT}},
         {{0, 400.0f, 3}},
         {},
         {},
         0},
        {C::ROOM_MONOLITH, "Monolith", 800, 600, true,
         {},
         {},
         {},
         {"CAUTION! Kinetic absorber/redirector detected."},
         1},
    };
    return rooms;
}

// Empty strings mark unused messenger slots and are dropped. The shown messages keep their order
// and are not deduplicated.
std::vector<std::string> shownMessages() {
    std::vector<std::string> shown;
    for (const std::string& text : program->messages->messages)
        if (!text.empty()) shown.push_back(text);
    return shown;
}

// Collects every world-list entry that dynamic_pointer_cast can turn into T, in list order.
template <typename T>
std::vector<std::shared_ptr<T>> worldObjectsOfKind() {
    std::vector<std::shared_ptr<T>> found;
    for (ObjectPtr entry : program->list)
        if (auto object = std::dynamic_pointer_cast<T>(entry)) found.push_back(object);
    return found;
}

// Each test gets its own GameFixture, so the world list and the messenger start empty.
class RoomsTest : public ::testing::Test {
protected:
    GameFixture game;
};

// Each room gets its own fixture because loading a room adds messages and fixed enemies to
// program-wide state. The size checks tie the room to its background: for example, The Wastes is
// 2764 wide, so its image must be 1382 pixels wide.
TEST(RoomData, EachRoomIsBuiltAsTheGameDescribesIt) {
    for (const RoomCase& c : roomTable()) {
        SCOPED_TRACE(c.name);
        GameFixture game;  // an empty messenger and world list for each room
        auto room = tRoom::loadRoom(c.id);
        ASSERT_TRUE(room);

        EXPECT_EQ(room->name, c.name);
        ASSERT_TRUE(room->img);
        EXPECT_EQ(room->width, c.width);
        EXPECT_EQ(room->height, c.height);
        EXPECT_EQ(room->width, 2 * room->img->width) << "backgrounds are drawn at scale 2";
        EXPECT_EQ(room->height, 2 * room->img->height);
        EXPECT_EQ(room->imgForeground != nullptr, c.hasForeground);
        EXPECT_FLOAT_EQ(room->yThreshold, 432.0f);
        EXPECT_FLOAT_EQ(room->xThreshold, 0.0f);

        // The arrays start zeroed and only the table's slots are set. A stray value in an unlisted
        // slot therefore fails the comparison.
        Slots x1{}, y1{}, x2{}, y2{}, destination{}, destX{}, destY{}, direction{};
        for (const Exit& e : c.exits) {
            x1[e.slot] = e.x1, y1[e.slot] = e.y1, x2[e.slot] = e.x2, y2[e.slot] = e.y2;
            destination[e.slot] = e.destination, destX[e.slot] = e.destX, destY[e.slot] = e.destY;
            direction[e.slot] = e.direction;
        }
        EXPECT_EQ(room->exitRegionX1, x1);
        EXPECT_EQ(room->exitRegionY1, y1);
        EXPECT_EQ(room->exitRegionX2, x2);
        EXPECT_EQ(room->exitRegionY2, y2);
        EXPECT_EQ(room->destination, destination);
        EXPECT_EQ(room->destX, destX);
        EXPECT_EQ(room->destY, destY);
        EXPECT_EQ(room->exitDirection, direction);

        std::array<float, 4> triggerX{};
        Slots level{};
        for (const Trigger& t : c.triggers) triggerX[t.slot] = t.x, level[t.slot] = t.level;
        EXPECT_EQ(room->enemyTrigger, triggerX);
        EXPECT_EQ(room->enemyTriggerLevel, level);
        EXPECT_EQ(room->enemyTriggerBackup, Slots{}) << "only a fired wave stores reinforcements";

        Slots fx1{}, fy1{}, fx2{}, fy2{};
        for (const Rect& r : c.forbidden) fx1[r.slot] = r.x1, fy1[r.slot] = r.y1, fx2[r.slot] = r.x2, fy2[r.slot] = r.y2;
        EXPECT_EQ(room->unwalkableAreaX1, fx1);
        EXPECT_EQ(room->unwalkableAreaY1, fy1);
        EXPECT_EQ(room->unwalkableAreaX2, fx2);
        EXPECT_EQ(room->unwalkableAreaY2, fy2);

        EXPECT_EQ(room->enemyCounter, c.enemyCounter);
        EXPECT_EQ(shownMessages(), c.messages);
    }
}

// An unknown id returns null and leaves no trace: no world objects and no messages.
TEST_F(RoomsTest, LoadRoomKnowsOnlyTheSixRoomIds) {
    for (int id : {-1, 6, 7, 1000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(tRoom::loadRoom(id), nullptr);
    }
    EXPECT_EQ(program->list.Count(), 0) << "an unknown id builds nothing";
    EXPECT_TRUE(shownMessages().empty());
}

// Each destination is loaded and its arrival point checked against it. For example, the Technology
// Tree's left exit lands at (760, 560) in the Graveyard. That x is short of the Graveyard exit's
// 780, and the y is below the steps' rectangle, which ends at 537.
TEST_F(RoomsTest, EveryExitLeadsToAWalkableSpotOutsideTheDestinationsExits) {
    for (const RoomCase& c : roomTable()) {
        for (const Exit& e : c.exits) {
            SCOPED_TRACE(std::string(c.name) + " exit " + std::to_string(e.slot));
            auto there = tRoom::loadRoom(e.destination);
            ASSERT_TRUE(there);
            EXPECT_GT(e.destX, 0);
            EXPECT_LT(e.destX, there->width);
            // Arriving must not send the walker straight back out (the exit test is strict).
            for (std::size_t j = 0; j < 4; ++j)
                EXPECT_FALSE(e.destX > there->exitRegionX1[j] && e.destX < there->exitRegionX2[j])
                    << "arrival x inside exit " << j;
            // A negative destY gives no y to check.
            if (e.destY < 0) continue;
            EXPECT_GE(e.destY, there->yThreshold);
            EXPECT_LT(e.destY, there->height);
            for (std::size_t j = 0; j < 4; ++j) {
                // A slot whose X1 is zero is taken to be empty and skipped.
                if (there->unwalkableAreaX1[j] == 0) continue;
                const bool inside = e.destX > there->unwalkableAreaX1[j] && e.destX < there->unwalkableAreaX2[j] &&
                                    e.destY > there->unwalkableAreaY1[j] && e.destY < there->unwalkableAreaY2[j];
                EXPECT_FALSE(inside) << "arrival inside forbidden rectangle " << j;
            }
        }
    }
}

// The pad spans 264 to 530 in x and 484 to 562 in y, the same area jump_test probes. It knows its
// room but is not in the world list.
TEST_F(RoomsTest, DrillpodHoldsTheJumpPad) {
    auto room = tRoom::loadDrillpod();
    auto pad = std::dynamic_pointer_cast<tJumpPad>(room->roomObject[0]);
    ASSERT_TRUE(pad);
    EXPECT_FLOAT_EQ(pad->x, 264.0f);
    EXPECT_FLOAT_EQ(pad->y, 484.0f);
    EXPECT_FLOAT_EQ(pad->width, 266.0f);
    EXPECT_FLOAT_EQ(pad->height, 78.0f);
    EXPECT_EQ(pad->jumpTimer, 0);
    EXPECT_EQ(pad->destination, nullptr);
    EXPECT_EQ(pad->currentRoom, room);
    EXPECT_FALSE(program->list.Contains(pad)) << "room objects are the room's, not the world's";
}

// The weak pointers observe the room and its first room object. Once the room goes out of scope
// and the list is cleared, both must have expired, so nothing else keeps them alive. For rooms
// without a room object, the fixture pointer is empty from the start.
TEST_F(RoomsTest, ALeftRoomIsFreedWithItsRoomObjects) {
    for (const RoomCase& c : roomTable()) {
        SCOPED_TRACE(c.name);
        std::weak_ptr<tRoom> room;
        std::weak_ptr<tObject> fixture;
        {
            auto built = tRoom::loadRoom(c.id);
            room = built;
            fixture = built->roomObject[0];
        }
        program->list.Clear();  // the fixed enemy refers to its room
        EXPECT_TRUE(room.expired());
        EXPECT_TRUE(fixture.expired());
    }
}

// The controller covers x 202 to 584 (202 + 382) and y 487 to 531 (487 + 44), the area the jump
// tests probe. Unlike the pad, its currentRoom stays null.
TEST_F(RoomsTest, GraveyardHoldsTheJumpControllerOverTheHole) {
    auto room = tRoom::loadGraveyard();
    auto controller = std::dynamic_pointer_cast<tJumpController>(room->roomObject[0]);
    ASSERT_TRUE(controller);
    // Right below the hole's forbidden rectangle (202, 418)-(584, 487), along all of its front edge.
    EXPECT_FLOAT_EQ(controller->x, 202.0f);
    EXPECT_FLOAT_EQ(controller->y, 487.0f);
    EXPECT_FLOAT_EQ(controller->width, 382.0f);
    EXPECT_FLOAT_EQ(controller->height, 44.0f);
    EXPECT_FLOAT_EQ(controller->x, static_cast<float>(room->unwalkableAreaX1[0]));
    EXPECT_FLOAT_EQ(controller->x + controller->width, static_cast<float>(room->unwalkableAreaX2[0]));
    EXPECT_FLOAT_EQ(controller->y, static_cast<float>(room->unwalkableAreaY2[0]));
    EXPECT_FALSE(controller->playerIsHijacked);
    EXPECT_EQ(controller->currentRoom, nullptr);
    EXPECT_FALSE(program->list.Contains(controller));
}

// Only slot 0 is ever used, and only by these two rooms.
TEST_F(RoomsTest, OnlyDrillpodAndGraveyardHaveRoomObjects) {
    for (const RoomCase& c : roomTable()) {
        SCOPED_TRACE(c.name);
        auto room = tRoom::loadRoom(c.id);
        const bool hasFixture = c.id == C::ROOM_DRILLPOD || c.id == C::ROOM_GRAVEYARD;
        EXPECT_EQ(room->roomObject[0] != nullptr, hasFixture);
        for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(room->roomObject[i], nullptr);
    }
}

// The expected placement and stats of a room's fixed enemy. The health value must hold for both
// health and maxHealth, and speed must start at maxWalkSpeed.
struct FixedEnemyCase {
    int roomId;
    bool isBoss;
    float x, y;
    float maxWalkSpeed, maxRunSpeed, reach, width, health, damage;
};

// Loading either room adds exactly one actor, the last in the list. The Technology Tree's is a
// tDummy and the Monolith's is a tBottleboss, each standing idle, facing left and marked as a bad
// guy.
TEST(RoomData, TechtreeAndMonolithPlaceTheirEnemy) {
    const std::vector<FixedEnemyCase> cases = {
        {C::ROOM_TECHTREE, false, 390, 475, 75, 600, 110, 120, 204, 125},
        {C::ROOM_MONOLITH, true, 510, 476, 50, 120, 100, 120, 306, 50},
    };
    for (const FixedEnemyCase& c : cases) {
        SCOPED_TRACE(c.roomId);
        GameFixture game;
        auto room = tRoom::loadRoom(c.roomId);
        ASSERT_EQ(program->list.Count(), 1);
        auto enemy = std::dynamic_pointer_cast<tActor>(program->list.Last());
        ASSERT_TRUE(enemy);
        EXPECT_EQ(std::dynamic_pointer_cast<tBottleboss>(enemy) != nullptr, c.isBoss);
        EXPECT_EQ(std::dynamic_pointer_cast<tDummy>(enemy) != nullptr, !c.isBoss);
        EXPECT_EQ(enemy->currentRoom, room);
        EXPECT_FLOAT_EQ(enemy->x, c.x);
        EXPECT_FLOAT_EQ(enemy->y, c.y);
        EXPECT_FLOAT_EQ(enemy->alt, 0);
        EXPECT_FLOAT_EQ(enemy->maxWalkSpeed, c.maxWalkSpeed);
        EXPECT_FLOAT_EQ(enemy->maxRunSpeed, c.maxRunSpeed);
        EXPECT_FLOAT_EQ(enemy->speed, c.maxWalkSpeed);
        EXPECT_FLOAT_EQ(enemy->reach, c.reach);
        EXPECT_FLOAT_EQ(enemy->width, c.width);
        EXPECT_FLOAT_EQ(enemy->health, c.health);
        EXPECT_FLOAT_EQ(enemy->maxHealth, c.health);
        EXPECT_FLOAT_EQ(enemy->damage, c.damage);
        EXPECT_EQ(enemy->facing, C::FACING_LEFT);
        EXPECT_EQ(enemy->state, States::IDLE);
        EXPECT_TRUE(enemy->isBadguy);
    }
}

// These four rooms, the rest of the six, add no fixed enemy.
TEST(RoomData, RoomsWithoutFixedEnemiesAddNothingToTheWorld) {
    for (int id : {C::ROOM_DRILLPOD, C::ROOM_GRAVEYARD, C::ROOM_WASTES, C::ROOM_CAVES}) {
        SCOPED_TRACE(id);
        GameFixture game;
        tRoom::loadRoom(id);
        EXPECT_EQ(program->list.Count(), 0);
    }
}

// Each load builds a new room with its own pictures and its own droid. The two droids stay in the
// world list, each pointing at its own room, and each room counts only one enemy.
TEST_F(RoomsTest, EnteringTheTechtreeTwiceBuildsItAfresh) {
    auto first = tRoom::loadTechtree();
    auto second = tRoom::loadTechtree();
    ASSERT_NE(first, second);
    const auto droids = worldObjectsOfKind<tDummy>();
    ASSERT_EQ(droids.size(), 2u) << "each visit places its own droid";
    EXPECT_EQ(droids[0]->currentRoom, first);
    EXPECT_EQ(droids[1]->currentRoom, second);
    EXPECT_EQ(second->enemyCounter, 1) << "the new room counts only its own droid";
    EXPECT_EQ(first->enemyCounter, 1);
    EXPECT_NE(first->img, second->img) << "each build loads its own pictures";
}

// The Caves has no message, so two entries into the Wastes give exactly two copies of its hint.
TEST_F(RoomsTest, EachEntryShowsTheRoomsMessageAgain) {
    tRoom::loadWastes();
    tRoom::loadCaves();
    tRoom::loadWastes();
    const std::string hint = "Back + Forward + Punch = ELECTROBLAST";
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{hint, hint}));
}

// The argument order is slot, x1, y1, x2, y2, destination, destX, destY, direction. Only slot 2 of
// each array is written, and the other slots stay zero.
TEST_F(RoomsTest, SetExitRegionFillsOneSlotOfEveryExitArray) {
    tRoom room;
    room.setExitRegion(2, 11, 12, 13, 14, C::ROOM_CAVES, 15, -1, C::DIR_LEFT);
    EXPECT_EQ(room.exitRegionX1, (Slots{0, 0, 11, 0}));
    EXPECT_EQ(room.exitRegionY1, (Slots{0, 0, 12, 0}));
    EXPECT_EQ(room.exitRegionX2, (Slots{0, 0, 13, 0}));
    EXPECT_EQ(room.exitRegionY2, (Slots{0, 0, 14, 0}));
    EXPECT_EQ(room.destination, (Slots{0, 0, C::ROOM_CAVES, 0}));
    EXPECT_EQ(room.destX, (Slots{0, 0, 15, 0}));
    EXPECT_EQ(room.destY, (Slots{0, 0, -1, 0}));
    EXPECT_EQ(room.exitDirection, (Slots{0, 0, C::DIR_LEFT, 0}));
}

// Records the order in which its room updates it.
class CountingObject : public tObject {
public:
    // The log is held by reference, so it must outlive the object. In the tests it is declared
    // before the room that owns the object.
    CountingObject(std::vector<int>& log, int id) : log_(log), id_(id) {}
    void update() override { log_.push_back(id_); }

private:
    std::vector<int>& log_;
    int id_;
};

// Slots 0 and 2 are left empty and the objects are set out of order. The log still reads 1 then 3.
TEST_F(RoomsTest, UpdateRunsEachRoomObjectOnceInSlotOrderSkippingEmptySlots) {
    std::vector<int> log;
    tRoom room;
    room.roomObject[3] = std::make_shared<CountingObject>(log, 3);
    room.roomObject[1] = std::make_shared<CountingObject>(log, 1);
    room.update();
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
}

// An object placed in slot 2 of the current room is logged once per step, so two steps give two
// entries.
TEST_F(RoomsTest, TheProgramUpdatesTheCurrentRoomsObjectsEveryStep) {
    game.startInDrillpod();
    std::vector<int> log;
    program->room->roomObject[2] = std::make_shared<CountingObject>(log, 2);
    game.step();
    game.step();
    EXPECT_EQ(log, (std::vector<int>{2, 2}));
}

}  // namespace
