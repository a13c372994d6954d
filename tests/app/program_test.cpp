/*
 * Checks how the program places the camera, orders and filters what it updates and draws, accepts
 * state changes, caps a stalled frame step, ends its run loop and rebuilds a lost robot. Probe
 * objects write "update NAME" and "draw NAME" into the fixture's shared log, so each test sets up
 * the program's lists, steps or draws once, and compares the log with the exact order expected.
 * Every ProgramTest starts in the Drillpod, so program->bot and its room exist before any test
 * touches them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor.h"
#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

// A world object that writes down when the program updates or draws it.
struct Probe : tObject {
    // The log is held by reference, so every probe writes into the one vector the test inspects.
    Probe(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void update() override {
        log.push_back("update " + name);
        if (onUpdate) onUpdate();
    }
    void draw() override { log.push_back("draw " + name); }
    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onUpdate;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { game.startInDrillpod(); }

    // With no room given, the probe joins the player's current room, which is the room that gets
    // drawn.
    std::shared_ptr<Probe> probe(const std::string& name, float y, std::shared_ptr<tRoom> room = nullptr) {
        auto p = std::make_shared<Probe>(name, log);
        p->y = y;
        p->currentRoom = room ? room : program->bot->currentRoom;
        return p;
    }
    std::vector<std::string> drawn() {
        std::vector<std::string> result;
        // rfind with position 0 only matches at the start, so this keeps entries that begin with
        // "draw " and strips those five characters.
        for (const std::string& entry : log)
            if (entry.rfind("draw ", 0) == 0) result.push_back(entry.substr(5));
        return result;
    }

    GameFixture game;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ProgramTest, CameraFollowsThePlayerInsideTheRoom) {
    struct Case { int width; float playerX; float roomX; };
    // Without a fight the view centres the player and is clamped to the room: roomX is -(playerX -
    // 400), kept between -(width - 800) and 0. With width 2764, a player at 1382 gives -982, while
    // one at 2700 stops at -1964.
    const Case cases[] = {
        {800, 100, 0},      {800, 400, 0},     {800, 799, 0},  // an 800-wide room never scrolls
        {2764, 0, 0},       {2764, 400, 0},    {2764, 401, -1},
        {2764, 1382, -982}, {2764, 2364, -1964}, {2764, 2700, -1964},
    };
    for (const Case& c : cases) {
        program->bot->currentRoom->width = c.width;
        program->bot->x = c.playerX;
        EXPECT_FLOAT_EQ(program->getRoomX(), c.roomX) << "width " << c.width << ", player at " << c.playerX;
    }
}

TEST_F(ProgramTest, CameraLocksOnTheFightAndClampsItsCentre) {
    tRoom& room = *program->bot->currentRoom;
    room.width = 2764;
    room.enemyCounter = 2;
    struct Case { float lastPlayerX; float roomX; float stored; };
    // During a fight the centre is lastPlayerX, clamped to 400..width-400 and written back. So 100
    // becomes 400 (roomX 0), 2700 becomes 2364 (roomX -1964), and 1000 gives -600.
    for (const Case& c : {Case{1000, -600, 1000}, Case{100, 0, 400}, Case{2700, -1964, 2364}}) {
        room.lastPlayerX = c.lastPlayerX;
        program->bot->x = 50;  // the player walking about does not move a locked camera
        EXPECT_FLOAT_EQ(program->getRoomX(), c.roomX) << "fight at " << c.lastPlayerX;
        EXPECT_FLOAT_EQ(room.lastPlayerX, c.stored) << "clamped centre is written back";
    }
}

TEST_F(ProgramTest, DepthOrderIsByFloorRowAndStableForNearTies) {
    program->list.Clear();
    program->list.AddLast(probe("front", 500));
    program->list.AddLast(probe("first-of-tie", 300.2f));
    program->list.AddLast(probe("back", 200));
    // Sorting is by floor row y. The two tied probes must keep their insertion order, and drawing
    // three frames shows the order does not drift between redraws.
    program->list.AddLast(probe("second-of-tie", 300.9f));  // less than 1 px deeper: a tie
    auto flyer = probe("flyer", 250);
    flyer->alt = 400;  // altitude is not depth
    program->list.AddLast(flyer);

    for (int frame = 0; frame < 3; ++frame) {
        log.clear();
        program->draw();
        EXPECT_EQ(drawn(), (std::vector<std::string>{"back", "flyer", "first-of-tie", "second-of-tie", "front"}));
    }
}

// The bot is in the list but is not a Probe, so it leaves no log entries. The expected log shows
// the world list updated in every room, but the UI list updated and drawn only for the player's
// room.
TEST_F(ProgramTest, OnlyThePlayersRoomIsDrawnButEveryRoomIsUpdated) {
    auto elsewhere = tRoom::loadDrillpod();
    program->list.Clear();
    program->list.AddLast(program->bot);
    program->list.AddLast(probe("here", 400));
    program->list.AddLast(probe("away", 400, elsewhere));
    program->listUi.AddLast(probe("ui-here", 0));
    program->listUi.AddLast(probe("ui-away", 0, elsewhere));

    game.step();
    program->draw();

    EXPECT_EQ(log, (std::vector<std::string>{"update here", "update away", "update ui-here", "draw here", "draw ui-here"}));
}

TEST_F(ProgramTest, AnObjectRemovedDuringTheUpdatePassIsNeitherUpdatedNorDrawn) {
    program->list.Clear();
    auto remover = probe("remover", 400);
    auto victim = probe("victim", 410);
    auto last = probe("last", 420);
    // Removing a later object mid-pass must not skip the one after it, so "last" is still updated.
    remover->onUpdate = [&] { program->list.Remove(victim); };
    for (auto& p : {remover, victim, last}) program->list.AddLast(p);

    game.step();
    program->draw();

    EXPECT_EQ(log, (std::vector<std::string>{"update remover", "update last", "draw remover", "draw last"}));
}

TEST_F(ProgramTest, SetStateAcceptsOnlyProgramStates) {
    struct Case { int requested; int expected; uint8_t completed; };
    // An unknown number (1001) or 0 leaves the state NORMAL. Only COMPLETED sets gameCompleted,
    // which is reset before each case.
    for (const Case& c : {Case{gamestates::PLAYER_DIED, gamestates::PLAYER_DIED, 0},
                          Case{1001, gamestates::NORMAL, 0}, Case{0, gamestates::NORMAL, 0},
                          Case{gamestates::COMPLETED, gamestates::COMPLETED, 1}}) {
        program->state = gamestates::NORMAL;
        gameCompleted = 0;
        program->setState(c.requested);
        EXPECT_EQ(program->state, c.expected) << "after setState(" << c.requested << ")";
        EXPECT_EQ(gameCompleted, c.completed);
    }
}

TEST(DeltaTest, AStallIsCappedToOneTenthOfASecond) {
    GameFixture game;
    Delta::Start();
    headless::AdvanceMs(16);
    Delta::Update();
    EXPECT_NEAR(Delta::Time(), 0.016f, 1e-6);
    // A 5000 ms gap yields Delta::kMaxStepSeconds instead of 5 s.
    headless::AdvanceMs(5000);
    Delta::Update();
    EXPECT_FLOAT_EQ(Delta::Time(), Delta::kMaxStepSeconds);
}

TEST(RunTest, EscapeEndsPlayOnceAndDrawsFramesMeanwhile) {
    GameFixture game;
    headless::SetMsPerPoll(1);
    headless::At(300, [] { headless::PressKey(Keys::ESCAPE); });
    program->run();

    EXPECT_GE(headless::NowMs(), 300);
    EXPECT_GT(headless::PresentCount(), 10);
    // A count of zero shows the run loop read and cleared the single Escape press.
    EXPECT_EQ(KeyPresses(Keys::ESCAPE), 0) << "the loop consumed the one press";
    EXPECT_EQ(program->room->name, "Drillpod");
    // Building the Drillpod posts its hint with a bleep; then the music starts.
    ASSERT_GE(headless::SoundLog().size(), 2u);
    EXPECT_EQ(headless::SoundLog()[0].name, "Music/bleep.ogg");
    EXPECT_EQ(headless::SoundLog()[1].name, "Music/gameboyRocker.ogg");
}

TEST(RunTest, CompletingTheGameEndsTheLoopWithoutAKey) {
    GameFixture game;
    headless::SetMsPerPoll(1);
    headless::At(50, [] { program->setState(gamestates::COMPLETED); });
    program->run();
    EXPECT_EQ(gameCompleted, 1);
    EXPECT_LT(headless::NowMs(), 1000);
}

TEST(RebuildTest, ANewRobotDropsInWhereTheOldOneFellWhileEnemiesWait) {
    GameFixture game;
    game.startInDrillpod();
    headless::SetMsPerPoll(20);
    auto enemy = std::make_shared<tActor>();
    enemy->currentRoom = program->room;
    program->list.AddLast(enemy);
    auto oldBot = program->bot;
    oldBot->x = 300;
    oldBot->y = 500;
    const int presentsBefore = headless::PresentCount();

    // Starting from 255, robotsUsed is a uint8_t and wraps to 0. The second pass rebuilds the
    // robot built by the first.
    for (uint8_t before : {uint8_t{1}, uint8_t{255}}) {
        robotsUsed = before;
        program->setState(gamestates::PLAYER_DIED);
        program->doStatePlayerDied();

        EXPECT_EQ(program->state, gamestates::NORMAL);
        EXPECT_NE(program->bot, oldBot);
        EXPECT_FALSE(program->list.Contains(oldBot));
        EXPECT_TRUE(program->list.Contains(program->bot));
        EXPECT_FLOAT_EQ(program->bot->x, 300);
        EXPECT_FLOAT_EQ(program->bot->y, 500);
        // The new robot keeps the fallen one's x and y but starts at altitude 800, so it drops in.
        EXPECT_FLOAT_EQ(program->bot->alt, 800);
        EXPECT_EQ(robotsUsed, static_cast<uint8_t>(before + 1)) << "255 wraps to 0";
        EXPECT_EQ(enemy->state, 3) << "enemies hold still";
        EXPECT_GT(headless::PresentCount(), presentsBefore) << "the rebuild screen was shown";
        oldBot = program->bot;
    }
}
