// The robot's three-step punch chain against a stand-in enemy: what each blow costs, when the
// next one follows, and whom a blow reaches.

#include "effects/shake.h"
#include "player/player_test.h"

namespace {

// Fixture with a helper that starts the first punch from the robot's start position.
class PunchChainTest : public PlayerTest {
protected:
    // Starts a jab with Z held down; the jab begins in this step.
    void startJab() {
        // Z is pressed and one 5 ms step is run; the assertion aborts the calling test if no jab
        // began in that step.
        game.press(Keys::Z);
        game.step(5);
        ASSERT_EQ(bot().state, States::PUNCH01);
    }
};

}  // namespace

TEST_F(PunchChainTest, JabCrossAndUppercutEachLand100msInAndHitHarder) {
    // The robot starts at x 388 facing left, so a bag at x 328 is 60 px in front of it.
    auto bag = Sandbag::Spawn(328, 450);  // 60 px in front of the robot
    struct Blow {
        int punch;
        float healthAfter;  // a droid starts with 204
        int victimState;
        const char* sound;
    };
    const Blow chain[] = {
        {States::PUNCH01, 192, States::HIT01, "Music/sfxJab.ogg"},       // 60 / 5
        {States::PUNCH02, 162, States::HIT02, "Music/sfxCross.ogg"},     // 60 / 2
        {States::PUNCH03, 102, States::HIT03, "Music/sfxUppercut.ogg"},  // the full 60
    };
    startJab();
    // Health starts at the droid's 204, and each blow is checked against the value the previous
    // blow left.
    float health = bag->health;
    for (const Blow& blow : chain) {
        SCOPED_TRACE(blow.sound);
        ASSERT_EQ(bot().state, blow.punch);
        const std::size_t mark = soundMark();
        // At 95 ms the blow must not have landed yet; one more 5 ms step reaches the 100 ms
        // hitting moment.
        game.runFor(95);
        EXPECT_FLOAT_EQ(bag->health, health) << "not yet";
        game.step(5);
        // Worked chain: 204 − 12 = 192, 192 − 30 = 162, 162 − 60 = 102.
        EXPECT_FLOAT_EQ(bag->health, blow.healthAfter);
        EXPECT_EQ(bag->state, blow.victimState);
        EXPECT_EQ(soundsSince(mark, blow.sound), 1);
        health = bag->health;
        if (blow.punch == States::PUNCH03) {
            // Only the uppercut is checked for a screen shake: 250 ms long, magnitude 6.
            EXPECT_FLOAT_EQ(tShake::duration, 250);
            EXPECT_FLOAT_EQ(tShake::magnitude, 6);
        }
        // Z still held through the hitting frame, then pressed afresh: the next blow follows.
        game.runFor(150);
        repressPunch();
        // The wait ends as soon as the current punch ends. The loop's next ASSERT then checks that
        // the following punch began, and after PUNCH03 the robot must be back in IDLE.
        runUntil([&] { return bot().state != blow.punch; }, 1000);
    }
    EXPECT_EQ(bot().state, States::IDLE) << "the uppercut ends the chain";
    EXPECT_EQ(bot().combo, 0);
    EXPECT_FALSE(bot().hitTarget);
}

TEST_F(PunchChainTest, TheUppercutsShakeDiesAwayAfter250ms) {
    auto bag = Sandbag::Spawn(328, 450);
    // The uppercut is started directly, without a jab or cross before it.
    bot().setStatePunch03();
    game.runFor(100);
    ASSERT_EQ(bag->state, States::HIT03);
    game.runFor(100);
    EXPECT_TRUE(tShake::offsetX != 0 || tShake::offsetY != 0) << "shaking";
    // At 355 ms the shake, begun by the hit at about 100 ms, has run more than its 250 ms, so both
    // offsets are back at zero.
    game.runFor(155);
    EXPECT_EQ(tShake::offsetX, 0);
    EXPECT_EQ(tShake::offsetY, 0);
}

TEST_F(PunchChainTest, AMissedJabEndsAfter280msEvenWithTheKeyHeld) {
    startJab();
    const int64_t took = runUntil([&] { return bot().state != States::PUNCH01; }, 1000);
    // With nothing in front, the jab lasts exactly 280 ms, measured from the step that started it.
    EXPECT_EQ(took, 280);
    EXPECT_EQ(bot().state, States::IDLE);
    game.runFor(200);
    EXPECT_EQ(bot().state, States::IDLE) << "holding Z does not punch again";
}

TEST_F(PunchChainTest, AJabChainsOnlyWithZHeldInItsHittingFrameAndAFreshPressPending) {
    struct Case {
        const char* what;
        bool heldWhileHitting;
        bool freshPress;
        bool chains;
    };
    // Only the last case chains. Chaining needs both Z held at the hitting frame and a fresh press
    // afterwards.
    const Case cases[] = {
        {"held throughout, no fresh press", true, false, false},
        {"let go before the hit, a quick tap between two steps", false, true, false},
        {"held through the hit, then pressed again", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bag = Sandbag::Spawn(328, 450, false);
        startJab();
        if (!c.heldWhileHitting) {
            game.runFor(50);
            game.release(Keys::Z);
        }
        game.runFor(200);  // the jab has hit and its fist is out
        ASSERT_LT(bag->health, 204);
        if (c.freshPress && c.heldWhileHitting) {
            repressPunch();
        } else if (c.freshPress) {
            // The press and release both happen before the next step. The logic then never sees Z
            // held, only a press that is pending.
            game.press(Keys::Z);  // pressed and let go before the next logic step sees it held
            game.release(Keys::Z);
        }
        runUntil([&] { return bot().state != States::PUNCH01; }, 1000);
        EXPECT_EQ(bot().state, c.chains ? States::PUNCH02 : States::IDLE);

        game.release(Keys::Z);
        runUntil([&] { return bot().state == States::IDLE; }, 1000);
        program->list.Remove(bag);
        // Clearing combo and hitTarget by hand makes the next case start from a plain jab.
        bot().combo = 0;
        bot().hitTarget = false;
        game.runFor(100);
    }
}

TEST_F(PunchChainTest, AJabReachesInFrontWithinReachAndTwentyPxOfDepth) {
    struct Case {
        const char* what;
        float dx, dy;  // target minus robot; the robot faces left
        bool hit;
    };
    // Reach in front is 90 + 60 = 150 px, and the depth tolerance is 20 px either way. Both limits
    // count as a hit, while 0.5 px beyond them misses.
    const Case cases[] = {
        {"close in front", -60, 0, true},
        {"at the edge of reach (90 + half the droid's 120)", -150, 0, true},
        {"just beyond reach", -150.5f, 0, false},
        {"level with the robot", 0, 0, false},
        {"behind the robot", 60, 0, false},
        {"20 px nearer the viewer", -60, 20, true},
        {"20 px further away", -60, -20, true},
        {"20.5 px nearer the viewer", -60, 20.5f, false},
        {"20.5 px further away", -60, -20.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto bag = Sandbag::Spawn(bot().x + c.dx, bot().y + c.dy, false);
        startJab();
        // Releasing Z at once lets the jab land or miss without chaining into a cross.
        game.release(Keys::Z);
        game.runFor(300);
        // Any drop below the starting 204 counts as a hit.
        EXPECT_EQ(bag->health < 204, c.hit);
        program->list.Remove(bag);
    }
}

TEST_F(PunchChainTest, OneJabHitsEveryTargetInReachAndPushesEach4px) {
    auto nearBag = Sandbag::Spawn(328, 450);
    // The far bag, 100 px in front and 5 px deeper, is still within reach and depth.
    auto farBag = Sandbag::Spawn(288, 455);
    startJab();
    game.runFor(100);
    for (const auto& bag : {nearBag, farBag}) {
        EXPECT_FLOAT_EQ(bag->health, 192);
        EXPECT_EQ(bag->state, States::HIT01);
    }
    // Each bag hit is pushed 4 px left, away from the robot, which faces left.
    EXPECT_FLOAT_EQ(nearBag->x, 324);
    EXPECT_FLOAT_EQ(farBag->x, 284);
}
