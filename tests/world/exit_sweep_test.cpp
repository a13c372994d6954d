// Every way out of a room, walked into as a player would at every frame time the game may
// run with: each exit along the top, middle and bottom of the rows that reach it, and the
// Graveyard's hole at its left end, middle and right end, with steps of 1 to 100 ms.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

using C = Constants;

// Where a walk starts; with a settle key the robot first walks that way until it is stopped,
// which puts it on the top or bottom row it can reach at that frame time.
struct Lane {
    const char* name;
    float x, y;
    int settleKey;  // 0: start right there
};

struct Way {
    const char* name;
    int room;
    int walkKey;
    bool jumpAtTheEnd;  // the hole: walk up to it, stop, jump
    std::vector<Lane> lanes;
    const char* arrivalRoom;
    float arrivalX;     // negative: not checked (the hole drops the robot where it fell)
};

const std::vector<Way>& ways() {
    static const std::vector<Way> table = {
        // Below the mausoleum's steps (forbidden down to y 537) the exit's rows start at 537.
        {"Graveyard, right", C::ROOM_GRAVEYARD, Keys::RIGHT, false,
         {{"top", 630, 570, Keys::UP}, {"middle", 630, 568, 0}, {"bottom", 630, 570, Keys::DOWN}},
         "Technology Tree", 20},
        {"Technology Tree, left", C::ROOM_TECHTREE, Keys::LEFT, false,
         {{"top", 170, 516, Keys::UP}, {"middle", 170, 516, 0}, {"bottom", 170, 516, Keys::DOWN}},
         "Graveyard", 760},
        {"Technology Tree, right", C::ROOM_TECHTREE, Keys::RIGHT, false,
         {{"top", 630, 516, Keys::UP}, {"middle", 630, 516, 0}, {"bottom", 630, 516, Keys::DOWN}},
         "The Wastes", 20},
        {"The Wastes, left", C::ROOM_WASTES, Keys::LEFT, false,
         {{"top", 170, 516, Keys::UP}, {"middle", 170, 516, 0}, {"bottom", 170, 516, Keys::DOWN}},
         "Technology Tree", 710},
        {"The Wastes, right", C::ROOM_WASTES, Keys::RIGHT, false,
         {{"top", 2594, 516, Keys::UP}, {"middle", 2594, 516, 0}, {"bottom", 2594, 516, Keys::DOWN}},
         "Caves", 30},
        {"Caves, left", C::ROOM_CAVES, Keys::LEFT, false,
         {{"top", 170, 516, Keys::UP}, {"middle", 170, 516, 0}, {"bottom", 170, 516, Keys::DOWN}},
         "The Wastes", 2734},
        {"Caves, right", C::ROOM_CAVES, Keys::RIGHT, false,
         {{"top", 1528, 516, Keys::UP}, {"middle", 1528, 516, 0}, {"bottom", 1528, 516, Keys::DOWN}},
         "Monolith", 30},
        // The hole's front edge runs from x 202 to 584; the mausoleum's steps take x 576 on.
        {"Graveyard, the hole", C::ROOM_GRAVEYARD, Keys::UP, true,
         {{"left end", 203, 560, 0}, {"middle", 393, 560, 0}, {"right end", 575, 560, 0}},
         "Drillpod", -1},
    };
    return table;
}

const int kStepLengthsMs[] = {1, 2, 5, 8, 10, 16, 25, 33, 50, 100};
constexpr int64_t kWalkLimitMs = 5000;

// The room as the robot finds it with its fight won: no enemy left to keep the exits shut.
std::shared_ptr<tRoom> roomWithoutEnemies(int id) {
    auto room = tRoom::loadRoom(id);
    std::vector<ObjectPtr> enemies;
    for (const ObjectPtr& entry : program->list)
        if (std::dynamic_pointer_cast<tDummy>(entry)) enemies.push_back(entry);
    for (const ObjectPtr& enemy : enemies) program->list.Remove(enemy);
    room->enemyCounter = 0;
    return room;
}

class Walk {
public:
    Walk(GameFixture& game, int stepMs) : game_(game), stepMs_(stepMs) {}

    // Holds `key` until the robot has left the room or stands stopped; false if neither
    // happened in time.
    bool holdUntilStoppedOrGone(int key) {
        const std::string room = program->room->name;
        game_.hold(key);
        bool ended = false;
        for (int64_t t = 0; t < kWalkLimitMs && !ended; t += stepMs_) {
            game_.step(stepMs_);
            ended = program->room->name != room || game_.bot().state == States::IDLE;
        }
        game_.release(key);
        return ended;
    }

    void jump() {
        const std::string room = program->room->name;
        game_.tap(Keys::S);
        for (int64_t t = 0; t < kWalkLimitMs && program->room->name == room; t += stepMs_) game_.step(stepMs_);
    }

private:
    GameFixture& game_;
    int stepMs_;
};

}  // namespace

TEST(ExitSweep, EveryExitAndTheHoleTakeTheRobotAlongEveryRowAtEveryFrameTime) {
    GameFixture game;
    for (const Way& way : ways()) {
        // Walking through a room does not change it, so one build serves every walk.
        const auto room = roomWithoutEnemies(way.room);
        for (const Lane& lane : way.lanes) {
            for (const int stepMs : kStepLengthsMs) {
                SCOPED_TRACE(testing::Message() << way.name << ", " << lane.name << " row, " << stepMs << " ms steps");
                program->list.Clear();  // nothing left over from the last walk
                program->bot = nullptr;
                game.enterRoom(room, lane.x, lane.y);
                Walk walk(game, stepMs);

                if (lane.settleKey != 0) {
                    ASSERT_TRUE(walk.holdUntilStoppedOrGone(lane.settleKey));
                }
                ASSERT_TRUE(walk.holdUntilStoppedOrGone(way.walkKey));
                if (way.jumpAtTheEnd) {
                    EXPECT_GT(game.bot().y, 487) << "stopped clear of the hole's edge";
                    walk.jump();
                }

                EXPECT_EQ(program->room->name, way.arrivalRoom)
                    << "stopped at " << game.bot().x << ", " << game.bot().y;
                EXPECT_EQ(game.bot().currentRoom, program->room);
                if (way.arrivalX >= 0) {
                    EXPECT_FLOAT_EQ(game.bot().x, way.arrivalX);
                }
            }
        }
    }
}

// Jump kicks at the rooms' side edges: walking (200 px/s) or running (400 px/s), the robot
// jumps, kicks at once and is steered on towards the edge, and walks on once it has landed.
// With the exits open it leaves through the exit, whether the kick carries it there or the
// walk after it; with a fight holding the camera it stays on the screen. At no step does it
// stand outside its room.
namespace {

struct KickAtAnEdge {
    const char* name;
    int room;
    int key;
    float edgeX, y;     // the exit's inner edge, or the screen's edge in a fight
    float lockedAtX;    // > 0: a fight holds the camera centred here (the exits are shut)
    const char* arrivalRoom;  // nullptr: it stays
    float arrivalX;
};

const KickAtAnEdge kKicks[] = {
    {"The Wastes, right", C::ROOM_WASTES, Keys::RIGHT, 2744, 516, 0, "Caves", 30},
    {"The Wastes, left", C::ROOM_WASTES, Keys::LEFT, 20, 516, 0, "Technology Tree", 710},
    {"Caves, right", C::ROOM_CAVES, Keys::RIGHT, 1678, 516, 0, "Monolith", 30},
    {"Caves, left", C::ROOM_CAVES, Keys::LEFT, 20, 516, 0, "The Wastes", 2734},
    {"Technology Tree, right", C::ROOM_TECHTREE, Keys::RIGHT, 780, 516, 0, "The Wastes", 20},
    {"Technology Tree, left", C::ROOM_TECHTREE, Keys::LEFT, 20, 516, 0, "Graveyard", 760},
    {"Graveyard, right", C::ROOM_GRAVEYARD, Keys::RIGHT, 780, 570, 0, "Technology Tree", 20},
    {"The Wastes, right, fight at the room's end", C::ROOM_WASTES, Keys::RIGHT, 2764, 516, 2364, nullptr, 0},
    {"The Wastes, right, fight mid-room", C::ROOM_WASTES, Keys::RIGHT, 1820, 516, 1420, nullptr, 0},
    {"Caves, left, fight at the room's start", C::ROOM_CAVES, Keys::LEFT, 0, 516, 400, nullptr, 0},
};

// The run-up starts this long from the edge, so that the kick (the flight lasts 0.71 s)
// reaches it halfway.
constexpr float kRunUpSeconds = 0.45f;
constexpr int64_t kKickAndWalkOnMs = 1500;

// Where the robot stands must be in its room and, while a fight holds the camera, on the screen.
std::string whereItMayNotBe(const tBattleBot& bot) {
    const tRoom& room = *bot.currentRoom;
    if (!(bot.x >= 0 && bot.x <= room.width)) return "outside " + room.name;
    if (room.enemyCounter > 0) {
        const float half = C::SCREEN_WIDTH / 2.0f;
        const float centre = std::clamp(room.lastPlayerX, half, room.width - half);
        if (!(bot.x > centre - half && bot.x < centre + half)) return "off the screen during a fight";
    }
    return "";
}

}  // namespace

TEST(ExitSweep, AJumpKickAtAnEdgeLeavesThroughTheExitOrStaysInTheRoomAtEveryFrameTime) {
    GameFixture game;
    for (const KickAtAnEdge& kick : kKicks) {
        for (const bool running : {false, true}) {
            for (const int stepMs : kStepLengthsMs) {
                SCOPED_TRACE(testing::Message() << kick.name << (running ? ", running" : ", walking") << ", "
                                                << stepMs << " ms steps");
                program->list.Clear();
                program->bot = nullptr;
                const auto room = roomWithoutEnemies(kick.room);
                const float speed = running ? 400.0f : 200.0f;
                const float runUp = (kick.key == Keys::RIGHT ? -speed : speed) * kRunUpSeconds;
                game.enterRoom(room, kick.edgeX + runUp, kick.y);
                if (kick.lockedAtX > 0) {
                    // A droid far off on the screen, busy for longer than the kick: only the
                    // camera and the shut exits matter.
                    auto droid = game.spawnDroidAt(kick.lockedAtX, kick.y);
                    droid->setStateWait(60000);
                    room->lastPlayerX = kick.lockedAtX;
                }

                game.hold(kick.key);
                game.step(stepMs);
                if (running) game.bot().setStateRunning();
                game.press(Keys::S);
                game.step(stepMs);
                game.release(Keys::S);
                ASSERT_EQ(game.bot().state, States::JUMPING);
                game.press(Keys::Z);
                game.step(stepMs);
                game.release(Keys::Z);
                ASSERT_EQ(game.bot().state, States::JUMPING_KICK);

                float arrivedAtX = -1;
                for (int64_t t = 0; t < kKickAndWalkOnMs; t += stepMs) {
                    game.step(stepMs);
                    const std::string wrong = whereItMayNotBe(game.bot());
                    ASSERT_EQ(wrong, "") << "at x " << game.bot().x << " in state " << game.bot().state;
                    if (program->room != room) {
                        arrivedAtX = game.bot().x;
                        break;
                    }
                }
                game.release(kick.key);

                if (kick.arrivalRoom) {
                    EXPECT_EQ(program->room->name, kick.arrivalRoom) << "landed at " << game.bot().x;
                    EXPECT_FLOAT_EQ(arrivedAtX, kick.arrivalX);
                    EXPECT_EQ(game.bot().currentRoom, program->room);
                } else {
                    EXPECT_EQ(program->room, room);
                    EXPECT_EQ(game.bot().alt, 0) << "landed";
                }
            }
        }
    }
}
