// The robot's destruction, the rebuild sequence and the new robot's drop-in.

#include "effects/effect_spawner.h"
#include "effects/shake.h"
#include "player/player_test.h"

namespace {

// Fixture for the death tests, with helpers that count explosion sounds and find the effect
// spawner left where the robot fell.
class DeathRebuildTest : public PlayerTest {
protected:
    // Adds up the starts of all three explosion sounds logged at or after index `from`, so the
    // count does not depend on which of the three each blast played.
    static int explosionSoundsSince(std::size_t from) {
        return soundsSince(from, "Music/explosion01.ogg") + soundsSince(from, "Music/explosion02.ogg") +
               soundsSince(from, "Music/explosion03.ogg");
    }
    // Scans the program's object list in order and returns the first effect spawner it finds, or
    // null when there is none.
    static std::shared_ptr<tEffectSpawner> findSpawner() {
        for (ObjectPtr entry : program->list)
            if (auto spawner = std::dynamic_pointer_cast<tEffectSpawner>(entry)) return spawner;
        return nullptr;
    }
};

}  // namespace

TEST_F(DeathRebuildTest, ADestroyedRobotExplodesAndARebuiltOneDropsInAndObeysASecondAfterLanding) {
    struct Case {
        uint8_t robotsBefore, robotsAfter;
    };
    // Two cases: with 1 robot used, the rebuild brings the count to 2; with 255, the uint8_t count
    // wraps around to 0.
    for (const Case& c : {Case{1, 2}, Case{255, 0}}) {
        SCOPED_TRACE(testing::Message() << "robots used before: " << int{c.robotsBefore});
        robotsUsed = c.robotsBefore;
        auto dying = program->bot;
        dying->x = 300;
        dying->y = 500;
        dying->health = 20;
        // The droid at x 360 stands 60 px to the right of the robot at 300, close enough for its
        // punch to reach.
        auto droid = Sandbag::Spawn(360, 500, false);
        std::size_t mark = soundMark();
        droid->punch();  // 25 of the robot's last 20
        // The x is read after the blow, because the punch may push the robot; the rebuilt robot
        // must land at this same x.
        const float fellAtX = dying->x;

        ASSERT_EQ(dying->state, States::DEAD);
        auto spawner = findSpawner();
        ASSERT_TRUE(spawner);
        EXPECT_FLOAT_EQ(spawner->x, 300);
        EXPECT_FLOAT_EQ(spawner->y, 501);
        EXPECT_EQ(spawner->chain.count, 3);
        EXPECT_EQ(spawner->chain.interval, 250);

        // The dying phase must leave NORMAL after exactly 1500 ms. By then the dead robot is off
        // the list and all three chained blasts have sounded.
        const int64_t dyingFor = runUntil([&] { return program->state != gamestates::NORMAL; }, 3000);
        EXPECT_EQ(program->state, gamestates::PLAYER_DIED);
        EXPECT_EQ(dyingFor, 1500);
        EXPECT_FALSE(program->list.Contains(dying));
        EXPECT_EQ(explosionSoundsSince(mark), 3);
        EXPECT_EQ(dying->getFrameNoNull(), 2) << "lying flat";

        // Each poll during doStatePlayerDied now advances the clock by 20 ms. Setting it back to 0
        // afterwards leaves the fixture's own stepping exact for the rest of the case.
        headless::SetMsPerPoll(20);
        program->doStatePlayerDied();
        headless::SetMsPerPoll(0);
        auto fresh = program->bot;
        ASSERT_NE(fresh, dying);
        EXPECT_EQ(robotsUsed, c.robotsAfter);
        EXPECT_EQ(fresh->state, States::RESPAWN);
        // The new robot starts 800 px up in RESPAWN, while the enemies wait.
        EXPECT_FLOAT_EQ(fresh->alt, 800);
        EXPECT_EQ(droid->state, States::WAIT) << "enemies hold still";

        mark = soundMark();
        // A fall of 800 px at 1400 px/s² takes sqrt(2 × 800 / 1400) ≈ 1.069 s.
        const int64_t fallingFor = runUntil([&] { return fresh->alt == 0; }, 3000);
        // 800 px at 1400 px/s²; the first step also carries the fade's last moments.
        EXPECT_NEAR(fallingFor, 1069, 40);
        EXPECT_EQ(soundsSince(mark, "Music/thud.ogg"), 1);
        EXPECT_FLOAT_EQ(tShake::duration, 333);
        EXPECT_FLOAT_EQ(tShake::magnitude, 10);

        game.hold(Keys::LEFT);
        // 995 ms after landing, LEFT is still ignored; 15 ms later the robot walks, so control
        // returns at one second.
        game.runFor(995);
        EXPECT_EQ(fresh->state, States::RESPAWN);
        EXPECT_FLOAT_EQ(fresh->x, fellAtX) << "keys ignored while it finds its feet";
        game.runFor(15);
        EXPECT_EQ(fresh->state, States::WALKING);
        EXPECT_LT(fresh->x, fellAtX);
        game.release(Keys::LEFT);
        // Removing the droid and waiting 100 ms leaves no enemy behind for the next case.
        program->list.Remove(droid);
        game.runFor(100);
    }
}
