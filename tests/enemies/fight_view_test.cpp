// While a fight holds the camera, the enemies fight where the player can see them: one that
// ends up beyond the edge of the view (thrown out, or standing there after a flight) walks back
// in before it strikes, and nobody's leap or step carries it out again.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "enemies/ai_constants.h"
#include "enemies/bottleboss.h"
#include "enemies/bottweiller.h"
#include "enemies/dummy.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

enum class Kind { DROID, DOG, BOSS };
enum class Exit { STANDING, THROWN };  // how it came to be out of view

struct Case {
    const char* name;
    Kind kind;
    float botX;
    float enemyX;
    Exit exit;
    int throwFacing;  // for THROWN: the thrower's facing, the way the body flies
};

// The positions reported from random play (Caves: a droid at -95 and a dog at -170 against a
// robot at 14; Monolith: the boss at 876), and bodies thrown out over both edges.
const Case kCases[] = {
    {"DroidBeyondTheLeftEdge", Kind::DROID, 14, -95, Exit::STANDING, 0},
    {"DogBeyondTheLeftEdge", Kind::DOG, 14, -170, Exit::STANDING, 0},
    {"BossBeyondTheRightEdge", Kind::BOSS, 760, 876, Exit::STANDING, 0},
    {"BossBeyondTheLeftEdge", Kind::BOSS, 40, -60, Exit::STANDING, 0},
    {"DroidThrownOutLeft", Kind::DROID, 150, 70, Exit::THROWN, Constants::FACING_LEFT},
    {"DroidThrownOutRight", Kind::DROID, 650, 730, Exit::THROWN, Constants::FACING_RIGHT},
    {"DogThrownOutLeft", Kind::DOG, 150, 70, Exit::THROWN, Constants::FACING_LEFT},
    {"DogThrownOutRight", Kind::DOG, 650, 730, Exit::THROWN, Constants::FACING_RIGHT},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FightViewTest : public ::testing::TestWithParam<Case> {
protected:
    static constexpr float kRow = 515;

    void SetUp() override {
        const Case& c = GetParam();
        SeedRandom(3);
        if (c.kind == Kind::BOSS) {
            game.enterRoom(tRoom::loadMonolith(), c.botX, kRow);
            for (ObjectPtr entry : program->list)
                if (auto boss = std::dynamic_pointer_cast<tBottleboss>(entry)) enemy = boss;
            enemy->x = c.enemyX;
            enemy->y = kRow;
        } else {
            // The Caves' wave has been set off at x 400: the view is the room's first screen.
            game.enterRoom(tRoom::loadCaves(), c.botX, kRow);
            room().enemyTrigger = {};
            room().lastPlayerX = 400;
            if (c.kind == Kind::DROID) enemy = tDummy::Create(c.enemyX, kRow, program->bot->currentRoom);
            else enemy = tBottweiller::Create(c.enemyX, kRow, program->bot->currentRoom);
            program->list.AddLast(enemy);
        }
        ASSERT_TRUE(enemy);
        // The robot only stands there and takes it; it must outlast the whole run.
        bot().health = bot().maxHealth = 1e6f;
        bot().facing = c.throwFacing != 0 ? c.throwFacing : Constants::FACING_RIGHT;
        if (c.exit == Exit::THROWN) enemy->setStateThrown(c.throwFacing);
    }

    tBattleBot& bot() const { return game.bot(); }
    tRoom& room() const { return *program->bot->currentRoom; }

    // The world x range the locked camera shows.
    bool inView(const tActor& a) const {
        const float half = Constants::SCREEN_WIDTH / 2.0f;
        const float centre = std::clamp(room().lastPlayerX, half, room().width - half);
        return a.x > centre - half && a.x < centre + half;
    }

    GameFixture game;
    std::shared_ptr<tActor> enemy;
};

TEST_P(FightViewTest, AnEnemyOutOfViewWalksBackInAndStrikesOnlyFromInView) {
    constexpr int64_t kRunMs = 30000;
    constexpr int64_t kBackInViewWithinMs = 8000;
    int64_t backInViewAt = -1;
    int blows = 0;
    bool leftViewAgain = false;

    for (int64_t t = 0; t < kRunMs; t += 10) {
        const float before = bot().health;
        game.step(10);
        const bool seen = inView(*enemy);
        if (bot().health < before) {
            ++blows;
            EXPECT_TRUE(seen) << "struck the robot from x " << enemy->x << " at " << t << " ms, state "
                              << enemy->state;
        }
        if (seen && backInViewAt < 0 && enemy->state != States::THROWN) backInViewAt = t;
        if (!seen && backInViewAt >= 0 && !leftViewAgain) {
            leftViewAgain = true;
            ADD_FAILURE() << "back out of view at x " << enemy->x << " at " << t << " ms, state " << enemy->state;
        }
    }

    ASSERT_GE(backInViewAt, 0) << "still out of view at x " << enemy->x;
    EXPECT_LT(backInViewAt, kBackInViewWithinMs);
    EXPECT_GT(blows, 0) << "it never fought";
    EXPECT_EQ(room().enemyCounter, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FightViewTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(FightView, ARobotAtTheEdgeIsFlankedFromWithinTheView) {
    GameFixture game;
    game.enterRoom(tRoom::loadCaves(), 30, 515);
    tRoom& room = *program->bot->currentRoom;
    room.enemyTrigger = {};
    room.lastPlayerX = 400;
    program->bot->health = 1e6f;
    // Both on the robot's right: the second nearest is sent round to its empty left side.
    auto nearest = game.spawnDroidAt(180, 515);
    auto flanker = game.spawnDroidAt(300, 515);

    game.step();
    ASSERT_EQ(flanker->aiTactic, AITactics::FLANK_LEFT);
    for (int i = 0; i < 1000; ++i) {
        game.step(10);
        ASSERT_GT(flanker->x, 0) << "at step " << i << ", state " << flanker->state;
        ASSERT_GT(nearest->x, 0) << "at step " << i << ", state " << nearest->state;
    }
    EXPECT_LT(program->bot->health, 1e6f);
}

// A brawler standing at the edge of the view, next to the robot, and a droid beyond that edge
// walking back in right behind it: crowding is judged on the screen, so the brawler does not
// keep sending the returning droid back to watch out there (the Caves, from random play).
TEST(FightView, ADroidWalkingBackInIsNotSentToWatchByABrawlerAtTheEdge) {
    struct Setting {
        const char* name;
        bool dogBrawls;
        float botX, brawlerX, returningX;
    };
    const Setting settings[] = {
        {"droid brawling at the right edge", false, 786, 799, 900},
        {"dog brawling at the right edge", true, 786, 799, 900},
        {"droid brawling at the left edge", false, 14, 1, -100},
        {"dog brawling at the left edge", true, 14, 1, -100},
    };
    constexpr int64_t kBackWithinMs = 2500;  // some 110 px at 75 px/s
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        GameFixture game;
        SeedRandom(5);
        game.enterRoom(tRoom::loadCaves(), s.botX, 493);
        tRoom& room = *program->bot->currentRoom;
        room.enemyTrigger = {};
        room.lastPlayerX = 400;  // the view is the room's first screen
        program->bot->health = program->bot->maxHealth = 1e6f;
        // Reeling, the robot is not struck: the brawler waits a quarter second at a time and
        // comes at it again, holding its spot at the edge.
        program->bot->setStateHit01(60000);
        std::shared_ptr<tActor> brawler;
        if (s.dogBrawls) brawler = tBottweiller::Create(s.brawlerX, 503, program->bot->currentRoom);
        else brawler = tDummy::Create(s.brawlerX, 503, program->bot->currentRoom);
        program->list.AddLast(brawler);
        auto returning = game.spawnDroidAt(s.returningX, 495);

        int64_t t = 0;
        for (; t < kBackWithinMs && !(returning->x > 0 && returning->x < 800); t += 10) game.step(10);
        EXPECT_LT(t, kBackWithinMs) << "still at x " << returning->x << " in state " << returning->state
                                    << ", tactic " << returning->aiTactic;
    }
}

}  // namespace
