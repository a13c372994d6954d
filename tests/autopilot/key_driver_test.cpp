// The autopilot's fingers never make a special move by accident: a quick second tap of the
// same arrow (a run) waits until the game's move buffer has emptied, and so does Z right after
// the two horizontal arrows (the electroblast) unless the shot is wanted.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "autopilot/key_driver.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"

namespace {

using autopilot::KeyWish;

class KeyDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startInDrillpod();
        program->bot->x = 400;
        program->bot->y = 520;
        game.step();
    }
    // One pass of the game loop with the keys of `wish`; the robot's state afterwards.
    int pass(const KeyWish& wish, int64_t ms = 16) {
        headless::AdvanceMs(ms);
        driver.apply(wish, program->getTime());
        program->update();
        return program->bot->state;
    }
    // Repeats `wish` for `ms`, collecting every state the robot went through.
    std::vector<int> passes(const KeyWish& wish, int64_t ms) {
        std::vector<int> seen;
        for (int64_t t = 0; t < ms; t += 16) seen.push_back(pass(wish));
        return seen;
    }
    static bool contains(const std::vector<int>& states, int state) {
        return std::find(states.begin(), states.end(), state) != states.end();
    }

    GameFixture game;
    autopilot::KeyDriver driver;
};

KeyWish hold(int key) { return KeyWish{}.hold(key); }

TEST_F(KeyDriverTest, ASecondTapOfTheSameArrowSoonAfterTheFirstWalksWhereFingersWouldRun) {
    for (bool driven : {false, true}) {
        SCOPED_TRACE(driven ? "the driver's keys" : "the keyboard's");
        passes(hold(Keys::RIGHT), 48);
        pass(KeyWish{});  // let go
        if (!driven) headless::PressKey(Keys::RIGHT);  // a quick second tap runs
        const std::vector<int> seen = passes(driven ? hold(Keys::RIGHT) : KeyWish{}, 400);
        if (!driven) headless::ReleaseKey(Keys::RIGHT);
        EXPECT_EQ(contains(seen, States::RUNNING), !driven);
        EXPECT_TRUE(!driven || contains(seen, States::WALKING)) << "the held-back press comes later";
        passes(KeyWish{}, 300);
    }
}

TEST_F(KeyDriverTest, ZRightAfterTurningPunchesUnlessTheElectroblastIsWanted) {
    for (bool shotWanted : {false, true}) {
        SCOPED_TRACE(shotWanted ? "shot wanted" : "punch only");
        passes(hold(Keys::LEFT), 32);
        passes(hold(Keys::RIGHT), 32);
        KeyWish punch;
        punch.press(Keys::Z);
        punch.shoot = shotWanted;
        std::vector<int> seen{pass(punch)};
        punch.fresh = 0;  // held from now on
        for (int state : passes(punch, 400)) seen.push_back(state);
        EXPECT_EQ(contains(seen, States::SHOOTING), shotWanted);
        EXPECT_TRUE(shotWanted || contains(seen, States::PUNCH01)) << "the held-back Z still punches";
        passes(KeyWish{}, 600);
    }
}

TEST_F(KeyDriverTest, AFreshPressOfAHeldKeyIsANewHit) {
    pass(hold(Keys::S));
    ASSERT_EQ(KeyPresses(Keys::S), 1);
    pass(hold(Keys::S));
    EXPECT_EQ(KeyPresses(Keys::S), 0) << "held: no new hit";
    pass(KeyWish{}.press(Keys::S));
    EXPECT_EQ(KeyPresses(Keys::S), 1);
    EXPECT_EQ(KeyIsDown(Keys::S), 1);
}

}  // namespace
