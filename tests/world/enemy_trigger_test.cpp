// Enemy waves: each threat level brings its enemies in from just outside the screen around
// the fight's centre and leaves its reinforcements in the room; walking past a trigger in The
// Wastes fires it once and locks the camera on the fight.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "enemies/ai_constants.h"
#include "enemies/bottweiller.h"
#include "enemies/dummy.h"
#include "input/input.h"
#include "platform/headless/headless.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/enemy_trigger.h"
#include "world/room.h"

namespace {

// Short names keep the expected waves below readable as tables.
constexpr int D = conEnemies::DROID;
constexpr int B = conEnemies::BOTTWEILLER;
constexpr float L = 1000;  // centre of the fight

struct Arrival {
    int kind;
    // y and targetY are absolute; x and targetX are offsets from L.
    float x, y, targetX, targetY;  // relative x to the centre of the fight
};

struct Wave {
    std::string name;
    int level;
    std::vector<Arrival> arrivals;
    // What the room keeps for later reinforcements, compared with enemyTriggerBackup.
    tRoom::Slots backup;
};

// Lets gtest print a failing wave by its name.
void PrintTo(const Wave& wave, std::ostream* os) { *os << wave.name; }

// Maps a world-list entry to the constant it is expected as; anything else gives 0, which matches
// no arrival.
int kindOf(const std::shared_ptr<Object>& entry) {
    if (std::dynamic_pointer_cast<tDummy>(entry)) return D;
    if (std::dynamic_pointer_cast<tBottweiller>(entry)) return B;
    return 0;
}

// Every actor of the world list other than the robot, in list order.
std::vector<std::shared_ptr<tActor>> enemies() {
    std::vector<std::shared_ptr<tActor>> found;
    for (const auto& entry : program->list) {
        auto actor = std::dynamic_pointer_cast<tActor>(entry);
        if (actor && actor != program->bot) found.push_back(actor);
    }
    return found;
}

class WaveTest : public ::testing::TestWithParam<Wave> {
protected:
    void SetUp() override {
        // The robot enters at L and the room's lastPlayerX is set to L too, so every spawned
        // position can be expected at L plus a fixed offset.
        game.enterRoom(tRoom::loadWastes(), L, 515);
        game.bot().currentRoom->lastPlayerX = L;
    }
    GameFixture game;
};

TEST_P(WaveTest, EachThreatLevelBringsItsEnemiesInFromOffScreen) {
    const Wave& wave = GetParam();
    auto& room = *game.bot().currentRoom;

    // Run directly, without walking to a trigger, so each level is checked alone.
    tEnemyTrigger::spawnThreat(wave.level);

    const auto found = enemies();
    ASSERT_EQ(found.size(), wave.arrivals.size());
    // Enemies are compared with arrivals in world-list order, so the order of spawning matters.
    for (size_t i = 0; i < found.size(); ++i) {
        const Arrival& a = wave.arrivals[i];
        const tActor& enemy = *found[i];
        EXPECT_EQ(kindOf(found[i]), a.kind) << i;
        EXPECT_FLOAT_EQ(enemy.x, L + a.x) << i;
        EXPECT_FLOAT_EQ(enemy.y, a.y) << i;
        EXPECT_FLOAT_EQ(enemy.targetX, L + a.targetX) << i;
        EXPECT_FLOAT_EQ(enemy.targetY, a.targetY) << i;
        EXPECT_EQ(enemy.aiState, AIStates::MOVE_TO_POINT) << i;
        EXPECT_EQ(enemy.state, States::WALKING) << i;
        EXPECT_EQ(enemy.currentRoom, game.bot().currentRoom) << i;
        // For the first droid of level One: x is 1000 - 465 = 535, 465 from the centre, and its
        // target 655 is 345 away.
        EXPECT_GT(std::fabs(enemy.x - L), 400) << "starts off-screen " << i;
        EXPECT_LT(std::fabs(enemy.targetX - L), 400) << "stops on-screen " << i;
    }
    // The room's counter equals exactly the number of enemies spawned, not including the backup
    // still waiting.
    EXPECT_EQ(room.enemyCounter, static_cast<int>(wave.arrivals.size()));
    EXPECT_EQ(room.enemyTriggerBackup, wave.backup);
}

// The lambda names each instance after its wave; level 7 expects level One's enemies and no
// backup.
INSTANTIATE_TEST_SUITE_P(
    Levels, WaveTest,
    ::testing::Values(
        Wave{"None", 0, {}, {0, 0, 0, 0}},
        Wave{"One", 1, {{D, -465, 515, -345, 515}, {D, 465, 515, 345, 515}}, {0, 0, 0, 0}},
        Wave{"Two",
             2,
             {{D, -445, 515, -315, 515}, {D, 435, 515, 315, 515}, {B, 445, 555, 315, 555}},
             {D, B, 0, 0}},
        Wave{"Three",
             3,
             {{B, -445, 515, -315, 515}, {D, 435, 515, 315, 515}, {D, -435, 555, -315, 555}},
             {D, D, B, D}},
        Wave{"AnyOtherLevelIsTheFirst", 7, {{D, -465, 515, -345, 515}, {D, 465, 515, 345, 515}},
             {0, 0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

class TriggerTest : public ::testing::Test {
protected:
    GameFixture game;
};

TEST_F(TriggerTest, ALevelThreeWaveSendsFourReinforcementsInOrderThenNoMore) {
    game.enterRoom(tRoom::loadCaves(), 800, 515);
    game.bot().currentRoom->lastPlayerX = 800;
    // Level 3 brings three enemies and four in reserve, seven in all, so seven deaths should empty
    // the room.
    tEnemyTrigger::spawnThreat(3);

    std::vector<int> arrived;
    // Always kills the first enemy; when the count stays the same after a death, a reinforcement
    // took its place and is the last in the list.
    for (int death = 0; death < 7; ++death) {
        auto victim = enemies().front();
        const size_t before = enemies().size();
        victim->killMe();
        const auto now = enemies();
        // A count that neither stays nor drops by one fails the else branch.
        if (now.size() == before) arrived.push_back(kindOf(now.back()));
        else EXPECT_EQ(now.size(), before - 1);
    }

    EXPECT_EQ(arrived, (std::vector<int>{D, D, B, D}));
    // After seven deaths nothing is left and no further reinforcement came.
    EXPECT_TRUE(enemies().empty());
    EXPECT_EQ(game.bot().currentRoom->enemyCounter, 0);
}

TEST_F(TriggerTest, WalkingThroughTheWastesFiresTheFirstWaveOnceAndLocksTheCamera) {
    // Starts left of the first trigger so the robot must walk into it.
    game.enterRoom(tRoom::loadWastes(), 300, 515);
    auto& room = *game.bot().currentRoom;
    room.lastPlayerX = 300;

    // Steps of 5 ms, stopping at the first spawn or at x 500, so the loop ends even if nothing
    // fires.
    game.hold(Keys::RIGHT);
    while (room.enemyCounter == 0 && game.bot().x < 500) game.step(5);
    // firedAt is measured before any further step, so it marks where the wave began.
    const float firedAt = game.bot().x;

    // The trigger lies between 380 and 400 here. Firing moves lastPlayerX to 400, zeroes the
    // trigger's position and level, and leaves the second trigger at 1420.
    ASSERT_EQ(room.enemyCounter, 2);
    EXPECT_GT(firedAt, 380);
    EXPECT_LT(firedAt, 400);
    EXPECT_FLOAT_EQ(room.lastPlayerX, 400);
    EXPECT_FLOAT_EQ(room.enemyTrigger[0], 0);
    EXPECT_EQ(room.enemyTriggerLevel[0], 0);
    EXPECT_FLOAT_EQ(room.enemyTrigger[1], 1420);  // the next trigger still waits
    for (const auto& enemy : enemies()) {
        EXPECT_GT(std::fabs(enemy->x - firedAt), 400) << "off-screen";
    }

    // The robot walks on, the view stays on the fight, and the trigger does not fire again.
    const float cameraAtFight = program->getRoomX();
    // 400 ms more of walking right; x past 450, an unchanged camera and still two enemies show the
    // trigger did not fire again.
    game.runFor(400);
    game.release(Keys::RIGHT);
    EXPECT_GT(game.bot().x, 450);
    EXPECT_FLOAT_EQ(program->getRoomX(), cameraAtFight);
    EXPECT_FLOAT_EQ(room.lastPlayerX, 400);
    EXPECT_EQ(enemies().size(), 2u);
}

}  // namespace
