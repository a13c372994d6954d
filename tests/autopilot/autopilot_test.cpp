// The autopilot wins the whole game, from the title to the robots line of the ending, at
// several seeds of the game's random numbers and at logic steps from 1 ms to 100 ms; and it
// wins the boss fight after whatever befalls its robot there.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "autopilot/headless_run.h"
#include "enemies/bottleboss.h"
#include "platform/platform.h"
#include "platform/system/exit_status.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

struct Game {
    int seed;
    int stepMs;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// Every seed at every step length, up to the longest step the game takes (a tenth of a
// second), where the robot walks 20 px a step. Under the address sanitizer a game at 1 ms
// steps takes several seconds and the whole table over two minutes, so the sanitized build
// plays one seed at a short step and at the longest ones; the release build plays them all.
std::vector<Game> table() {
    if (kSanitized) return {{1, 5}, {1, 33}, {1, 100}};
    std::vector<Game> games;
    for (int seed : {1, 2, 3})
        for (int step : {1, 5, 16, 33, 66, 100}) games.push_back({seed, step});
    return games;
}

// What printReport wrote, read back.
std::string readAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

class AutopilotGame : public ::testing::TestWithParam<Game> {};

TEST_P(AutopilotGame, WinsFromTheTitleToTheEnding) {
    const Game g = GetParam();
    GameFixture game;
    SeedRandom(g.seed);
    autopilot::HeadlessRun run;
    run.stepMs = g.stepMs;
    const autopilot::RunReport report = autopilot::playHeadless(run);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    const int status = autopilot::printReport(report, run, g.seed, out);
    const std::string printed = readAll(out);
    std::fclose(out);
    std::printf("%s", printed.c_str());

    EXPECT_EQ(status, ExitStatus::NORMAL);
    EXPECT_EQ(program->state, gamestates::COMPLETED);
    EXPECT_TRUE(report.completed) << "the ending was played to its last key";
    EXPECT_NE(printed.find("the game is won"), std::string::npos) << printed;
    EXPECT_EQ(report.rooms.back(), "Monolith");
    EXPECT_EQ(report.enemiesDestroyed, 16) << "fifteen on the way and the boss";
    EXPECT_GE(report.robotsUsed, 1);
    EXPECT_LE(report.robotsUsed, 3) << "a game lost robot after robot is no win worth the name";
    EXPECT_LT(report.playMs, 6 * 60 * 1000);
}

INSTANTIATE_TEST_SUITE_P(SeedsAndSteps, AutopilotGame, ::testing::ValuesIn(table()),
                         [](const ::testing::TestParamInfo<Game>& info) {
                             return "Seed" + std::to_string(info.param.seed) + "Step" +
                                    std::to_string(info.param.stepMs) + "ms";
                         });

TEST(AutopilotGameLost, AGameNotWonEndsWithTheLosersStatusAndSaysSo) {
    GameFixture game;
    autopilot::HeadlessRun run;
    run.limitMs = 5000;  // given up in the Drillpod
    const autopilot::RunReport report = autopilot::playHeadless(run);
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    const int status = autopilot::printReport(report, run, 1, out);
    const std::string printed = readAll(out);
    std::fclose(out);

    EXPECT_FALSE(report.completed);
    EXPECT_EQ(status, ExitStatus::AUTOPILOT_LOST);
    EXPECT_NE(printed.find("NOT won"), std::string::npos) << printed;
}

// The robot is destroyed in the thick of the Caves' wave; the rebuilt one drops in, fights on
// and wins, and the ending counts two robots.
TEST(AutopilotRebuild, ARebuiltRobotCarriesOnAndWins) {
    GameFixture game;
    SeedRandom(1);
    autopilot::HeadlessRun run;
    bool destroyed = false;
    run.stopWhen = [&] {
        const auto& bot = program->bot;
        if (!destroyed && bot && bot->currentRoom->name == "Caves" && bot->currentRoom->enemyCounter > 0) {
            bot->applyDamage(bot->health);
            destroyed = true;
        }
        return false;
    };
    const autopilot::RunReport report = autopilot::playHeadless(run);
    ASSERT_TRUE(destroyed);
    EXPECT_TRUE(report.completed);
    EXPECT_EQ(report.robotsUsed, 2);
    EXPECT_EQ(report.enemiesDestroyed, 16);
}

std::shared_ptr<tBottleboss> findBoss() {
    for (ObjectPtr entry : program->list)
        if (auto boss = std::dynamic_pointer_cast<tBottleboss>(entry)) return boss;
    return nullptr;
}

// Something befalls the robot in the boss fight, once `when` holds: it is thrown up by the
// boss's fist, the boss answers a blow it never gave, or it is destroyed and rebuilt.
struct Mishap {
    const char* name;
    std::function<bool(const tBattleBot&, const tBottleboss&)> when;
    std::function<void(tBattleBot&, tBottleboss&)> befall;
    int robots;        // the ending's count
    bool unharmed;     // the robot is never struck in the whole fight
};

class AutopilotBossMishap : public ::testing::TestWithParam<int> {};

TEST_P(AutopilotBossMishap, TheRobotRecoversAndStillBeatsTheBoss) {
    const Mishap mishaps[] = {
        {"thrown up as the fight begins",
         [](const tBattleBot& bot, const tBottleboss& boss) { return std::abs(bot.x - boss.x) < 250; },
         [](tBattleBot& bot, tBottleboss& boss) { bot.setStateKnockup(boss, 300); }, 1, false},
        {"the boss winds up in reach",
         [](const tBattleBot& bot, const tBottleboss& boss) {
             return std::abs(bot.x - boss.x) < 170 && boss.state == States::IDLE;
         },
         [](tBattleBot&, tBottleboss& boss) { boss.performAttack(); }, 1, true},
        {"thrown up mid-cycle",
         [](const tBattleBot&, const tBottleboss& boss) { return boss.state == States::HIT01; },
         [](tBattleBot& bot, tBottleboss& boss) { bot.setStateKnockup(boss, 300); }, 1, false},
        {"destroyed after the first panic",
         [](const tBattleBot&, const tBottleboss& boss) { return boss.health < boss.maxHealth; },
         [](tBattleBot& bot, tBottleboss&) { bot.applyDamage(bot.health); }, 2, false},
    };
    const Mishap& mishap = mishaps[GetParam()];
    SCOPED_TRACE(mishap.name);
    for (int stepMs : {5, 33, 100}) {
        SCOPED_TRACE(testing::Message() << stepMs << " ms steps");
        GameFixture game;
        autopilot::HeadlessRun run;
        run.start = {Constants::ROOM_MONOLITH, 30, 500};
        run.stepMs = stepMs;
        run.limitMs = 3 * 60 * 1000;
        bool befallen = false;
        float lowestHealth = 100;
        run.stopWhen = [&] {
            if (program->bot && program->bot->health < lowestHealth) lowestHealth = program->bot->health;
            const auto boss = findBoss();
            if (!befallen && boss && program->bot && program->state == gamestates::NORMAL &&
                mishap.when(*program->bot, *boss)) {
                mishap.befall(*program->bot, *boss);
                befallen = true;
            }
            return false;
        };
        const autopilot::RunReport report = autopilot::playHeadless(run);
        ASSERT_TRUE(befallen);
        EXPECT_TRUE(report.completed);
        EXPECT_EQ(program->state, gamestates::COMPLETED);
        EXPECT_EQ(report.robotsUsed, mishap.robots);
        EXPECT_LT(report.playMs, 90 * 1000);
        if (mishap.unharmed) {
            EXPECT_FLOAT_EQ(lowestHealth, 100) << "blocked or stepped out of the boss's reach";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mishaps, AutopilotBossMishap, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Mishap" + std::to_string(info.param);
                         });

}  // namespace
