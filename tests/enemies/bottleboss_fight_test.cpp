// Fights with the boss played on the keyboard: the rhythm that beats it, through to the ending
// and the end of the program, and the blows that never hurt it.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/startup.h"
#include "effects/white_screen.h"
#include "enemies/bottleboss.h"
#include "platform/headless/headless.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

std::shared_ptr<tBottleboss> findBoss() {
    for (ObjectPtr entry : program->list)
        if (auto boss = std::dynamic_pointer_cast<tBottleboss>(entry)) return boss;
    return nullptr;
}

bool soundPlayed(const std::string& name) {
    for (const auto& sound : headless::SoundLog())
        if (sound.name == name) return true;
    return false;
}

int yellowPixels() {
    int n = 0;
    for (uint32_t p : headless::Framebuffer())
        if ((p & 0xFFFFFF) == 0xFFFF00) ++n;
    return n;
}

// A key held for `holdMs` from `atMs`.
void tapAt(int64_t atMs, int key, int64_t holdMs = 60) {
    headless::At(atMs, [key] { headless::PressKey(key); });
    headless::At(atMs + holdMs, [key] { headless::ReleaseKey(key); });
}

// What a watcher of the fight saw, sampled every few milliseconds of play.
struct FightLog {
    int64_t playStarted = -1;
    int64_t alarm = -1;          // the boss's emergency sound
    int64_t explosion = -1;      // the boss's explosion sound
    int64_t whiteOut = -1;       // the white flash in the UI list
    int64_t completed = -1;      // the program state COMPLETED
    int64_t endMessage = -1;     // the ending on screen, still without its yellow line
    int64_t robotsLine = -1;     // the yellow line of the ending on screen
    std::vector<float> bossHealth;  // each different value in turn
    int panics = 0;
    float robotHealthLow = 100;
    bool inPanic = false;

    void sample(int64_t now) {
        if (!program || !program->bot) return;
        if (playStarted < 0) playStarted = now;
        if (auto boss = findBoss()) {
            if (bossHealth.empty() || bossHealth.back() != boss->health) bossHealth.push_back(boss->health);
            if (boss->state == States::PANIC && !inPanic) ++panics;
            inPanic = boss->state == States::PANIC;
        }
        if (program->bot->health < robotHealthLow) robotHealthLow = program->bot->health;
        if (alarm < 0 && soundPlayed("Music/emergency.ogg")) alarm = now;
        if (explosion < 0 && soundPlayed("Music/bossExplosion.ogg")) explosion = now;
        if (whiteOut < 0) {
            for (ObjectPtr entry : program->listUi)
                if (std::dynamic_pointer_cast<tWhiteScreen>(entry)) whiteOut = now;
        }
        if (completed < 0 && program->state == gamestates::COMPLETED) {
            completed = now;
            headless::SetDrawingEnabled(true);  // the ending is looked at
        }
        if (completed < 0 || now == completed) return;
        const int yellow = yellowPixels();
        if (endMessage < 0 && yellow == 0) endMessage = now;
        if (endMessage >= 0 && robotsLine < 0 && yellow > 100) robotsLine = now;
    }
};

// Samples the game every `everyMs` from `fromMs` to `toMs`.
void watchAt(FightLog& log, int64_t fromMs, int64_t toMs, int64_t everyMs) {
    for (int64_t t = fromMs; t <= toMs; t += everyMs) headless::At(t, [&log, t] { log.sample(t); });
}

class BossFightTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Use();
        headless::SetMsPerPoll(1);
        gameCompleted = 0;
        robotsUsed = 1;
    }
    void TearDown() override {
        headless::SetDrawingEnabled(true);
        if (program) {
            program->list.Clear();
            program->listUi.Clear();
        }
        program.reset();
    }
};

TEST_F(BossFightTest, ARobotThatKeepsTheRhythmBeatsTheBossAndTheGameEndsWell) {
    constexpr int64_t kPlay = 400;          // the systems check is passed
    constexpr int64_t kRhythmFrom = 1000;
    constexpr int64_t kBeat = 1250;         // jab, jab a quarter second later, then hands off
    constexpr int64_t kGiveUp = 120000;     // Escape, should the boss still stand
    tapAt(100, Keys::Z);                    // title
    tapAt(200, Keys::S);                    // types 's': the intro text
    tapAt(kPlay, Keys::X);                  // systems check
    tapAt(kPlay + 300, Keys::RIGHT, 30);    // face the boss, which stands to the right
    for (int64_t t = kRhythmFrom; t < kGiveUp; t += kBeat) {
        tapAt(t, Keys::Z);
        tapAt(t + 250, Keys::Z);
    }
    tapAt(kGiveUp, Keys::ESCAPE);
    FightLog log;
    watchAt(log, kPlay + 1, kGiveUp, 10);
    headless::At(kPlay + 1, [] { headless::SetDrawingEnabled(false); });  // play is not looked at

    StartPoint monolith;
    monolith.room = Constants::ROOM_MONOLITH;
    monolith.x = 30;
    monolith.y = 500;
    const int status = startGameAt(monolith);

    EXPECT_EQ(status, 0);
    EXPECT_EQ(gameCompleted, 1);
    EXPECT_LT(headless::NowMs(), kGiveUp) << "the game ended without Escape";
    EXPECT_EQ(log.panics, 3);
    EXPECT_EQ(log.bossHealth, (std::vector<float>{306, 204, 102, 0}));
    EXPECT_FLOAT_EQ(log.robotHealthLow, 100) << "in rhythm, the boss never lands a punch";
    ASSERT_GE(log.alarm, 0);
    EXPECT_NEAR(log.explosion - log.alarm, 2000, 20);
    EXPECT_NEAR(log.whiteOut, log.explosion, 20);
    EXPECT_NEAR(log.completed - log.whiteOut, 2500, 30);
    EXPECT_GT(log.endMessage, log.completed);
    EXPECT_GT(log.robotsLine, log.endMessage);
    std::printf("[ measured ] Monolith entered to game completed: %lld ms of play\n",
                static_cast<long long>(log.completed - log.playStarted));
}

// Blows that feel strong but are wrong: the boss absorbs every one of them.
class MistimedBlowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.enterRoom(tRoom::loadMonolith(), 400, 476);
        boss = findBoss();
        ASSERT_TRUE(boss);
        game.tap(Keys::RIGHT);  // face the boss
    }

    // Runs `ms`, noting the boss's lowest health and every state it went through.
    void watch(int64_t ms) {
        for (int64_t t = 0; t < ms; t += 5) {
            game.step(5);
            if (boss->health < lowest) lowest = boss->health;
            bossStates.push_back(boss->state);
        }
    }
    bool bossWasIn(int state) const {
        for (int s : bossStates)
            if (s == state) return true;
        return false;
    }
    // The robot back on its feet in front of the boss, ready for the next try.
    void standReady() {
        watch(3000);
        game.bot().setStateIdle();
        game.bot().alt = 0;
        game.bot().health = 100;
        game.bot().x = boss->x - 110;
        game.bot().y = boss->y;
        game.bot().facing = Constants::FACING_RIGHT;
        bossStates.clear();
    }
    void jab() {
        game.press(Keys::Z);
        watch(60);
        game.release(Keys::Z);
    }

    GameFixture game;
    std::shared_ptr<tBottleboss> boss;
    float lowest = 306;
    std::vector<int> bossStates;
};

TEST_F(MistimedBlowsTest, ThreeJabsAnUppercutAndAJumpKickNeverLowerItsHealth) {
    standReady();
    // Three jabs in quick succession: the third is countered.
    for (int i = 0; i < 3; ++i) {
        jab();
        watch(240);
    }
    watch(1000);
    EXPECT_TRUE(bossWasIn(States::HIT02));
    EXPECT_TRUE(bossWasIn(States::PUNCH01)) << "the counter-punch";
    EXPECT_FALSE(bossWasIn(States::PANIC));

    // Jab, cross and uppercut in a chain: the uppercut is countered.
    standReady();
    game.press(Keys::Z);
    watch(250);
    for (int blow = 0; blow < 2; ++blow) {  // Z held through the hit, then pressed afresh
        game.release(Keys::Z);
        watch(5);
        game.press(Keys::Z);
        watch(300);
    }
    game.release(Keys::Z);
    watch(1500);
    EXPECT_TRUE(bossWasIn(States::HIT02));
    EXPECT_TRUE(bossWasIn(States::ATTACKPREP));
    EXPECT_FALSE(bossWasIn(States::PANIC));

    // A jump kick: the robot drops out of it and the boss only reels.
    standReady();
    game.press(Keys::S);
    watch(100);
    game.release(Keys::S);
    game.press(Keys::Z);
    watch(20);
    game.release(Keys::Z);
    EXPECT_EQ(game.bot().state, States::JUMPKICK_RECOVER);
    EXPECT_EQ(boss->state, States::HIT01);
    watch(1000);

    EXPECT_FLOAT_EQ(lowest, 306);
}

}  // namespace
