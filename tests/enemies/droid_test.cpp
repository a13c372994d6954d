// The droid: its punch timing, its death with explosions and message, and what its death does
// to the room: one enemy fewer, open exits once none is left, one reinforcement if one waits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/effect_spawner.h"
#include "assets/gfx.h"
#include "effects/messenger.h"
#include "enemies/enemy_test.h"

namespace {

// Fixture for the droid tests: it adds a ready-to-punch droid, a lookup in the message log and a
// count of list entries by type to the room setup it inherits.
class DroidTest : public EnemyTest {
protected:
    // A droid in front of the robot, facing it, at the start of its punch.
    std::shared_ptr<tDummy> punchingDroid() {
        // The only droid, placed 100 px to the robot's right on its row, near enough for the punch
        // to land.
        auto droid = droidsAt({100})[0];
        // The tests count their milliseconds from this call, so it must leave the droid at the
        // very start of its wind-up.
        droid->setStatePunch01();
        return droid;
    }

    static bool messageShown(const std::string& text) {
        // Only an exact match with a whole logged line counts.
        const auto& lines = program->messages->messages;
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    template <typename Kind>
    static int countInList() {
        int count = 0;
        // The cast yields null for entries of any other type, so each entry adds 1 or 0; anything
        // derived from `Kind` is counted as well.
        for (const auto& entry : program->list) count += std::dynamic_pointer_cast<Kind>(entry) != nullptr;
        return count;
    }
};

TEST_F(DroidTest, ThePunchStrikesOnceAfterItsWindUpAndEndsInASecondsWait) {
    auto droid = punchingDroid();

    droid->getFrame();
    // The strike lands between 300 and 301 ms: at 300 the frame is still 0 and the robot is
    // unhurt, and one more millisecond brings frame 1 and a 25-point loss (100 to 75).
    game.step(300);  // not yet past the wind-up
    EXPECT_EQ(droid->frame, 0);
    EXPECT_FLOAT_EQ(bot().health, 100);

    game.step(1);
    EXPECT_EQ(droid->frame, 1);
    EXPECT_FLOAT_EQ(bot().health, 75);

    // The punch state ends between 501 and 502 ms, and the robot still has 75, so the blow lands
    // once only.
    game.step(200);
    EXPECT_EQ(droid->state, States::PUNCH01);
    game.step(1);
    EXPECT_EQ(droid->state, States::WAIT);
    EXPECT_EQ(droid->stateTimer, program->getTime() + 1000);
    EXPECT_FLOAT_EQ(bot().health, 75);
}

TEST_F(DroidTest, ALongPauseCannotSkipTheStrike) {
    auto droid = punchingDroid();

    // A single 2000 ms step still passes through the strike frame and deals exactly one blow; the
    // second step ends the punch without another.
    game.step(2000);
    EXPECT_EQ(droid->frame, 1);
    EXPECT_FLOAT_EQ(bot().health, 75);
    game.step(2000);
    EXPECT_EQ(droid->state, States::WAIT);
    EXPECT_FLOAT_EQ(bot().health, 75);
}

TEST_F(DroidTest, ADroidHitDuringItsWindUpNeverStrikes) {
    auto droid = punchingDroid();
    // Halfway through the 300 ms wind-up, before the blow is due.
    game.step(150);

    droid->requestHit(States::PUNCH01, 60, false);
    // A full second covers the time the strike was due, yet the robot keeps all 100.
    game.runFor(1000);

    EXPECT_FLOAT_EQ(bot().health, 100);
}

TEST_F(DroidTest, ADyingDroidExplodesThenPostsItsMessageAndLeavesTheRoomOpen) {
    auto droid = droidsAt({300})[0];
    ASSERT_EQ(room().enemyCounter, 1);

    // 300 damage kills it at once, and its death adds one effect spawner for the explosions.
    droid->applyDamage(300);
    EXPECT_EQ(droid->state, States::DEAD);
    EXPECT_EQ(countInList<tEffectSpawner>(), 1);

    // At 700 ms the body is still listed and no message is out; by 800 ms both have changed and
    // the room counts no enemy.
    game.runFor(700);
    EXPECT_TRUE(program->list.Contains(droid));
    EXPECT_FALSE(messageShown("Eyedroid: destroyed."));

    game.runFor(100);
    EXPECT_FALSE(program->list.Contains(droid));
    EXPECT_TRUE(messageShown("Eyedroid: destroyed."));
    EXPECT_EQ(room().enemyCounter, 0);
    EXPECT_EQ(countInList<tDummy>(), 0);

    // With nobody left the exits open again: the robot leaves The Wastes to the left.
    bot().x = 10;
    // The same spot is tested while a droid lives below, where it gives false.
    EXPECT_TRUE(bot().checkExitRegion());
}

TEST_F(DroidTest, TheExitsStayShutWhileADroidLives) {
    droidsAt({300});
    bot().x = 10;
    EXPECT_FALSE(bot().checkExitRegion());
}

TEST_F(DroidTest, EachDeathCallsInOneWaitingReinforcementFromOffScreen) {
    room().lastPlayerX = kBotX;
    // Two droids wait. One death takes exactly one: the first non-zero slot is cleared, and the
    // count stays at 2 because one died and one came.
    room().enemyTriggerBackup = {0, conEnemies::DROID, conEnemies::DROID, 0};
    auto droids = droidsAt({300, -300});

    droids[0]->applyDamage(300);
    game.runFor(800);

    EXPECT_EQ(countInList<tDummy>(), 2);
    EXPECT_EQ(room().enemyCounter, 2);
    EXPECT_EQ(room().enemyTriggerBackup, (tRoom::Slots{0, 0, conEnemies::DROID, 0}));
    auto newcomer = std::dynamic_pointer_cast<tDummy>(program->list.Last());
    ASSERT_TRUE(newcomer);
    EXPECT_NE(newcomer, droids[1]);
    EXPECT_EQ(newcomer->currentRoom, program->bot->currentRoom);
    // It started just outside a screen edge and walks in on the bottom row.
    EXPECT_GT(std::fabs(newcomer->x - kBotX), 400 - 75 * 0.8f);
    EXPECT_EQ(newcomer->aiState, AIStates::MOVE_TO_POINT);
    // 580 is the bottom row it walks in on.
    EXPECT_FLOAT_EQ(newcomer->targetY, 580);
}

TEST_F(DroidTest, ItsPictureFollowsItsState) {
    auto droid = droidsAt({300})[0];
    // Several states share a picture, so each state is set directly and its image read back.
    const struct {
        int state;
        ImagePtr image;
    } cases[] = {
        {States::IDLE, tGfx::imgDroidIdle},         {States::WALKING, tGfx::imgDroidIdle},
        {States::PUNCH01, tGfx::imgDroidPunch01},   {States::HIT01, tGfx::imgDroidPunched},
        {States::HIT03, tGfx::imgDroidPunched},     {States::RECOVERING, tGfx::imgDroidRecovering},
        {States::DEAD, tGfx::imgDroidRecovering},   {States::KNOCKUP, tGfx::imgDroidPunched},
        {States::GRABBED, tGfx::imgDroidPunched},   {States::THROWN, tGfx::imgDroidIdle},
    };
    for (const auto& c : cases) {
        droid->state = c.state;
        // The state number labels a failing case.
        EXPECT_EQ(droid->getImage(), c.image) << c.state;
    }
}

}  // namespace
