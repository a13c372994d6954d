// The electroblast: which way it flies, whom its hit box strikes and whom it passes through,
// several enemies struck in one frame, and its silent end.

#include <memory>
#include <vector>

#include "app/constants.h"
#include "effects/blast_strike_flash.h"
#include "player/bot_blast.h"
#include "player/player_test.h"

namespace {

// The sound expected once for each enemy the shot strikes.
constexpr const char* kOw = "Music/ow.ogg";

// fire creates a shot in the robot's room, owned by the robot, and adds it to the world list.
// alive means the shot is still in that list: a struck or expired shot leaves it. flashes counts
// the strike flashes in the list, one for each enemy struck.
class BlastTest : public PlayerTest {
protected:
    // A shot at (x, y) in the robot's room, fired by the robot, in the world list.
    std::shared_ptr<tBotBlast> fire(float x, float y, int facing) {
        auto blast = tBotBlast::Create(x, y, facing, program->bot->currentRoom, program->bot);
        program->list.AddLast(blast);
        return blast;
    }
    static bool alive(const std::shared_ptr<tBotBlast>& blast) { return program->list.Contains(blast); }
    static int flashes() {
        int n = 0;
        for (ObjectPtr entry : program->list) n += std::dynamic_pointer_cast<tBlastStrikeFlash>(entry) != nullptr;
        return n;
    }
};

// At 800 px/s a shot moves 80 px in 100 ms: from 380 it reaches 300 going left and 460 going
// right. Its height and altitude stay as they were.
TEST_F(BlastTest, FliesTheWayItFacesAt800PixelsPerSecond) {
    struct Case { int facing; float xAfter100ms; };
    for (const Case& c : {Case{Constants::FACING_LEFT, 300}, Case{Constants::FACING_RIGHT, 460}}) {
        auto blast = fire(380, 450, c.facing);
        game.runFor(100);
        EXPECT_NEAR(blast->x, c.xAfter100ms, 0.01f) << "facing " << c.facing;
        EXPECT_FLOAT_EQ(blast->y, 450);
        EXPECT_FLOAT_EQ(blast->alt, 0);
        program->list.Remove(blast);
    }
}

TEST_F(BlastTest, StrikesAPunchableEnemyOnlyStrictlyInsideItsBox) {
    struct Case { float dx, dy; bool struck; };
    const Case cases[] = {
        {0, 0, true},       {39.5f, 0, true},  {-39.5f, 19.5f, true},
        {40, 0, false},     {-40, 0, false},   {0, 20, false},  {0, -20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy at " << c.dx << ", " << c.dy);
        auto bag = Sandbag::Spawn(200 + c.dx, 500 + c.dy, false);
        auto blast = fire(200, 500, Constants::FACING_LEFT);
        const std::size_t mark = soundMark();

        blast->checkForCollisions();

        EXPECT_EQ(alive(blast), !c.struck);
        EXPECT_FLOAT_EQ(bag->health, c.struck ? 174 : 204);  // 30 off a droid's 204
        EXPECT_EQ(bag->state, c.struck ? States::KNOCKUP : States::IDLE);
        EXPECT_EQ(flashes(), c.struck ? 1 : 0);
        EXPECT_EQ(soundsSince(mark, kOw), c.struck ? 1 : 0);
        // Only the robot is put back, so every case starts with no enemies, shots or flashes left
        // over.
        program->list.Clear();
        program->list.AddLast(program->bot);
    }
}

// The shot reaches 37 px from the enemy, inside the 40 px box, only if the step moves it before
// checking for hits.
TEST_F(BlastTest, LooksForHitsAfterItsMove) {
    // 45 px away is outside the box; one 10 ms step brings the shot 8 px closer, inside it.
    auto bag = Sandbag::Spawn(155, 450, false);
    auto blast = fire(200, 450, Constants::FACING_LEFT);
    game.step(10);
    EXPECT_FALSE(alive(blast));
    EXPECT_FLOAT_EQ(bag->health, 174);
}

// Seven enemies stand in these states inside the box, and the robot stands there too. None of them
// is hurt or changes state, and the shot flies on.
TEST_F(BlastTest, PassesThroughTheRobotAndEnemiesThatCannotBePunched) {
    const int unpunchable[] = {States::KNOCKUP,    States::FALLING, States::THROWN, States::GRABBED,
                               States::RECOVERING, States::DEAD,    States::HIT03};
    const std::size_t mark = soundMark();
    auto blast = fire(bot().x, bot().y, Constants::FACING_LEFT);  // the robot stands in the box
    std::vector<std::shared_ptr<Sandbag>> bags;
    for (int state : unpunchable) {
        bags.push_back(Sandbag::Spawn(bot().x + 10, bot().y, false));
        bags.back()->state = state;
    }

    blast->checkForCollisions();

    EXPECT_TRUE(alive(blast));
    EXPECT_FLOAT_EQ(bot().health, 100);
    for (std::size_t i = 0; i < bags.size(); ++i) {
        EXPECT_FLOAT_EQ(bags[i]->health, 204) << "state " << unpunchable[i];
        EXPECT_EQ(bags[i]->state, unpunchable[i]);
    }
    EXPECT_EQ(flashes(), 0);
    EXPECT_EQ(soundsSince(mark, kOw), 0);
}

// The droid stands in the shot's path but belongs to another room, so it is not struck.
TEST_F(BlastTest, IgnoresEnemiesOfOtherRooms) {
    auto bag = Sandbag::Spawn(200, 450, false);
    bag->currentRoom = tRoom::loadGraveyard();
    auto blast = fire(200, 450, Constants::FACING_LEFT);
    blast->checkForCollisions();
    EXPECT_TRUE(alive(blast));
    EXPECT_FLOAT_EQ(bag->health, 204);
}

// front is 10 px ahead and behind is 10 px back, so both are inside the box and both are struck in
// one check, with two sounds and two flashes. beyond, 50 px ahead, is outside the box. The shot is
// gone once it has struck, so it never reaches beyond.
TEST_F(BlastTest, StrikesEveryEnemyInItsBoxInTheSameFrame) {
    auto front = Sandbag::Spawn(210, 450, false);
    auto behind = Sandbag::Spawn(190, 455, false);
    auto beyond = Sandbag::Spawn(150, 450, false);  // reached only in a later frame
    auto blast = fire(200, 450, Constants::FACING_LEFT);
    const std::size_t mark = soundMark();

    blast->checkForCollisions();

    EXPECT_FLOAT_EQ(front->health, 174);
    EXPECT_FLOAT_EQ(behind->health, 174);
    EXPECT_EQ(soundsSince(mark, kOw), 2);
    EXPECT_EQ(flashes(), 2);
    EXPECT_FALSE(alive(blast));
    game.runFor(100);
    EXPECT_FLOAT_EQ(beyond->health, 204) << "a spent shot strikes nobody";
}

// The shot lasts 800 ms: it is still present at 795 ms and gone after the next 5 ms. Expiring
// makes no sound.
TEST_F(BlastTest, AShotThatHitsNothingFadesSilentlyAfter800ms) {
    const std::size_t mark = soundMark();
    auto blast = fire(bot().x, bot().y, Constants::FACING_RIGHT);
    game.runFor(795);
    EXPECT_TRUE(alive(blast));
    game.runFor(5);
    EXPECT_FALSE(alive(blast));
    EXPECT_EQ(soundsSince(mark, kOw), 0);
}

// 790 ms at 800 px/s is 632 px, so the shot reaches 388 - 632 = -244 and 500 + 632 = 1132. Walls,
// exits and room edges neither stop it nor remove it before its 800 ms are up.
TEST_F(BlastTest, FliesOnThroughWallsExitsAndTheRoomsEdge) {
    struct Case { const char* room; std::shared_ptr<tRoom> (*load)(); float x, y; int facing; float xAt790ms; };
    const Case cases[] = {
        // through the Drillpod's left wall and past its left edge
        {"Drillpod", &tRoom::loadDrillpod, 388, 450, Constants::FACING_LEFT, -244},
        // through the Graveyard's exit and past its right edge
        {"Graveyard", &tRoom::loadGraveyard, 500, 450, Constants::FACING_RIGHT, 1132},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        game.enterRoom(c.load(), c.x, c.y);
        auto blast = fire(c.x, c.y, c.facing);
        game.runFor(790);
        EXPECT_TRUE(alive(blast));
        EXPECT_NEAR(blast->x, c.xAt790ms, 0.1f);
        game.runFor(10);
        EXPECT_FALSE(alive(blast));
    }
}

// Right, then Left, then Z while facing left fires a shot. runUntil waits up to 800 ms for the
// droid, 200 px ahead, to leave IDLE, and it is struck once for 30.
TEST_F(BlastTest, BackForwardPunchFiresAShotThatKnocksADroidUp) {
    auto bag = Sandbag::Spawn(bot().x - 200, bot().y, false);  // ahead: the robot faces left
    const std::size_t mark = soundMark();
    game.tap(Keys::RIGHT);
    game.tap(Keys::LEFT);
    game.tap(Keys::Z);
    ASSERT_EQ(bot().state, States::SHOOTING);

    runUntil([&] { return bag->state != States::IDLE; }, 800);

    EXPECT_EQ(bag->state, States::KNOCKUP);
    EXPECT_FLOAT_EQ(bag->health, 174);
    EXPECT_EQ(soundsSince(mark, kOw), 1);
}

}  // namespace
