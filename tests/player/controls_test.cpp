// The robot under the keys: walking, running and the dash, jumping and the jump kick,
// blocking, and the shot.

#include <cmath>

#include "app/delta.h"
#include "player/bot_blast.h"
#include "player/player_test.h"

namespace {

// A fixture for tests that need open ground, such as a long run and dash.
class ControlsTest : public PlayerTest {
protected:
    // A wide room to run in, with no trigger near.
    void enterWastesAt(float x, float y) { game.enterRoom(tRoom::loadWastes(), x, y); }
};

}  // namespace

// With both arrows of a pair held, left wins over right and up wins over down, whichever was
// pressed first. At 200 px/s, 250 ms moves the robot 50 px.
TEST_F(ControlsTest, OppositeArrowsTogetherMoveLeftOrUpOnly) {
    struct Case {
        int first, second;
        float dx, dy;  // after 250 ms at walking speed (200 px/s)
    };
    const Case cases[] = {
        {Keys::LEFT, Keys::RIGHT, -50, 0},
        {Keys::RIGHT, Keys::LEFT, -50, 0},
        {Keys::UP, Keys::DOWN, 0, -50},
        {Keys::DOWN, Keys::UP, 0, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keys " << c.first << " and " << c.second);
        // The position is reset for each case so that the earlier case's movement does not carry
        // over.
        bot().x = 388;
        bot().y = 500;
        game.press(c.first);
        game.press(c.second);
        game.step(5);  // the robot starts walking
        game.runFor(250);
        EXPECT_NEAR(bot().x, 388 + c.dx, 1.5f);
        EXPECT_NEAR(bot().y, 500 + c.dy, 1.5f);
        game.release(c.first);
        game.release(c.second);
        game.runFor(300);  // long enough for the input buffer to forget the presses
    }
}

// Holding an arrow starts a walk facing that way within one 5 ms step, and releasing it returns
// the robot to IDLE on the next step.
TEST_F(ControlsTest, WalkingStopsWhenTheArrowIsLetGo) {
    game.hold(Keys::LEFT);
    game.step(5);
    EXPECT_EQ(bot().state, States::WALKING);
    EXPECT_EQ(bot().facing, Constants::FACING_LEFT);
    game.release(Keys::LEFT);
    game.step(5);
    EXPECT_EQ(bot().state, States::IDLE);
}

// A tap followed by a hold within 100 ms counts as a double tap and starts a run at 400 px/s,
// which covers 80 px in 200 ms. Z while running starts a dash at 800 px/s that brakes at 1400
// px/s². It travels 800² / (2 × 1400) ≈ 229 px and lasts 800 / 1400 ≈ 571 ms.
TEST_F(ControlsTest, ADoubleTapRunsAndZDashesAbout230px) {
    enterWastesAt(500, 500);
    game.tap(Keys::RIGHT);
    game.runFor(100);
    game.hold(Keys::RIGHT);
    game.step(5);
    ASSERT_EQ(bot().state, States::RUNNING);
    EXPECT_FLOAT_EQ(bot().speed, 400);
    const float runFrom = bot().x;
    game.runFor(200);
    EXPECT_NEAR(bot().x - runFrom, 80, 3) << "400 px/s";

    game.press(Keys::Z);
    game.step(5);
    ASSERT_EQ(bot().state, States::RUN_PUNCH);
    game.release(Keys::RIGHT);
    game.release(Keys::Z);
    const float dashFrom = bot().x;
    const int64_t took = runUntil([&] { return bot().state != States::RUN_PUNCH; }, 2000);
    EXPECT_NEAR(bot().x - dashFrom, 229, 5) << "800 px/s braked at 1400 px/s²";
    EXPECT_NEAR(took, 571, 10);
    EXPECT_EQ(bot().state, States::IDLE);
}

// The bounds show that the dash stops before the forbidden rectangle while still having covered
// more than 100 px.
TEST_F(ControlsTest, ADashStopsAtTheRoomsForbiddenRectangle) {
    // The Drillpod's right rectangle starts at x 651.
    bot().x = 500;
    bot().y = 500;
    bot().facing = Constants::FACING_RIGHT;
    bot().speed = bot().maxRunSpeed;
    bot().setStateRunPunch();
    runUntil([&] { return bot().state != States::RUN_PUNCH; }, 2000);
    EXPECT_LT(bot().x, 651);
    EXPECT_GT(bot().x, 600);
}

// The dash ends in the next room at x 20, standing and no longer dashing.
TEST_F(ControlsTest, ADashIntoAnExitCarriesTheRobotIntoTheNextRoom) {
    game.enterRoom(tRoom::loadGraveyard(), 650, 570);  // below the tombs, 130 px from the exit
    bot().facing = Constants::FACING_RIGHT;
    bot().speed = bot().maxWalkSpeed;
    bot().setStateRunPunch();
    runUntil([&] { return bot().state != States::RUN_PUNCH; }, 2000);
    EXPECT_EQ(program->room->name, "Technology Tree");
    EXPECT_FLOAT_EQ(bot().x, 20);
    EXPECT_EQ(bot().state, States::IDLE);
}

TEST_F(ControlsTest, ADashIntoAnExitAtTheRoomsEdgeNeverStandsBeyondTheRoom) {
    // Long steps, as after a stall: the dash crosses into the exit and past the room's edge
    // in one of them. The exit must take the robot at once, not a step later.
    struct Case {
        const char* room;
        std::shared_ptr<tRoom> (*load)();
        float x;
        int facing;
        const char* next;
    };
    const Case cases[] = {
        {"Caves", tRoom::loadCaves, 1640, Constants::FACING_RIGHT, "Monolith"},
        {"The Wastes", tRoom::loadWastes, 60, Constants::FACING_LEFT, "Technology Tree"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        game.enterRoom(c.load(), c.x, 516);
        bot().facing = c.facing;
        bot().speed = bot().maxRunSpeed;
        bot().setStateRunPunch();
        // The loop is capped at 20 steps of 100 ms and ends once the dash does. Each step checks x
        // against the width of whichever room the robot is in at that moment.
        for (int i = 0; i < 20 && bot().state == States::RUN_PUNCH; ++i) {
            game.step(100);
            EXPECT_GE(bot().x, 0) << "in " << bot().currentRoom->name;
            EXPECT_LE(bot().x, bot().currentRoom->width) << "in " << bot().currentRoom->name;
        }
        EXPECT_EQ(program->room->name, c.next);
    }
}

// Rising at 500 px/s against 1400 px/s² gives a peak of 500² / (2 × 1400) ≈ 89 px. Landing returns
// the robot to IDLE at altitude 0.
TEST_F(ControlsTest, AJumpRisesFallsAndLandsStanding) {
    game.tap(Keys::S);
    EXPECT_EQ(bot().state, States::JUMPING);
    float top = 0;
    runUntil([&] {
        top = std::max(top, bot().alt);
        return bot().state != States::JUMPING;
    });
    EXPECT_NEAR(top, 89, 2) << "500 px/s up against 1400 px/s²";
    EXPECT_EQ(bot().state, States::IDLE);
    EXPECT_EQ(bot().alt, 0);
}

// The kick lands on the first 5 ms step: the droid loses 30 and is knocked up. Its upward speed is
// at least 200 minus one 16 ms frame of gravity, about 177.6.
TEST_F(ControlsTest, AJumpKickKnocksTheEnemyUp) {
    auto bag = Sandbag::Spawn(328, 450);
    game.tap(Keys::S);
    game.runFor(100);
    game.tap(Keys::Z);
    EXPECT_EQ(bot().state, States::JUMPING_KICK);
    game.step(5);
    EXPECT_EQ(bot().state, States::JUMPKICK_RECOVER) << "the kick landed at once";
    EXPECT_FLOAT_EQ(bag->health, 174) << "half the robot's 60";
    EXPECT_EQ(bag->state, States::KNOCKUP);
    EXPECT_GE(bag->upVel, 200 - 1400 * 0.016f);
    runUntil([&] { return bot().state == States::IDLE; });
    EXPECT_EQ(bot().alt, 0);
}

// A punch from behind pushes the robot from 388 to 384 whether or not it blocks. Blocking keeps
// all 100 health and plays the metal sound. Standing costs 25 health, puts the robot in HIT01 and
// plays the jab sound.
TEST_F(ControlsTest, BlockingWhileXIsHeldTurnsAJabAside) {
    struct Case {
        bool block;
        float healthAfter;
        int stateAfter;
        const char* sound;
    };
    for (const Case& c : {Case{true, 100, States::BLOCKING, "Music/metalDoing.ogg"},
                          Case{false, 75, States::HIT01, "Music/sfxJab.ogg"}}) {
        SCOPED_TRACE(c.block ? "blocking" : "standing");
        bot().health = 100;
        bot().x = 388;
        if (c.block) game.hold(Keys::X);
        game.step(5);
        auto droid = Sandbag::Spawn(448, 450, false);  // behind the robot, facing it
        const std::size_t mark = soundMark();
        droid->punch();
        EXPECT_FLOAT_EQ(bot().health, c.healthAfter);
        EXPECT_EQ(bot().state, c.stateAfter);
        EXPECT_EQ(soundsSince(mark, c.sound), 1);
        EXPECT_FLOAT_EQ(bot().x, 384) << "pushed 4 px either way";
        game.release(Keys::X);
        // The droid is removed so the next case meets a fresh one.
        program->list.Remove(droid);
        game.step(5);
        if (c.block) {
            EXPECT_EQ(bot().state, States::IDLE) << "letting go of X ends the block";
        }
    }
}

// Left is held from the start but ignored. The robot reels for 750 ms, so it is still HIT01 at 745
// ms and RECOVERING by 755 ms. It recovers for another 750 ms and walks only after about 1500 ms.
TEST_F(ControlsTest, AJabbedRobotReelsThenRecoversBeforeItObeysAgain) {
    auto droid = Sandbag::Spawn(448, 450, false);
    droid->punch();
    ASSERT_EQ(bot().state, States::HIT01);
    game.hold(Keys::LEFT);
    game.runFor(745);
    EXPECT_EQ(bot().state, States::HIT01);
    game.runFor(10);
    EXPECT_EQ(bot().state, States::RECOVERING) << "since 750 ms";
    game.runFor(740);
    EXPECT_EQ(bot().state, States::RECOVERING);
    game.runFor(10);
    EXPECT_EQ(bot().state, States::WALKING) << "750 ms later, Left is obeyed";
}

// The shot faces the way the robot faces, and after 100 ms it has moved that way. The SHOOTING
// state ends in IDLE within a second.
TEST_F(ControlsTest, LeftRightZFiresAnElectroblastForwards) {
    const std::size_t mark = soundMark();
    game.tap(Keys::LEFT);
    game.tap(Keys::RIGHT);
    game.tap(Keys::Z);
    EXPECT_EQ(bot().state, States::SHOOTING);
    EXPECT_EQ(soundsSince(mark, "Music/botShoot.ogg"), 1);
    std::shared_ptr<tBotBlast> blast;
    for (ObjectPtr entry : program->list)
        if (auto b = std::dynamic_pointer_cast<tBotBlast>(entry)) blast = b;
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->facing, bot().facing);
    const float firedAt = blast->x;
    game.runFor(100);
    EXPECT_EQ(blast->x > firedAt, bot().facing == Constants::FACING_RIGHT);
    runUntil([&] { return bot().state != States::SHOOTING; }, 1000);
    EXPECT_EQ(bot().state, States::IDLE);
}
