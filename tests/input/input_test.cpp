// The keyboard as the game reads it: held-key flags and the special moves recognised in the
// buffer of recent presses, with time under the test's control.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/program.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

// Short names for the keys used in the case tables below.
constexpr int L = Keys::LEFT;
constexpr int R = Keys::RIGHT;
constexpr int Z = Keys::Z;
constexpr int X = Keys::X;

// Stands in for the robot so the test sees exactly which moves the buffer sent, whatever the
// robot would make of them.
class RecordingBot : public tBattleBot {
public:
    void setStateRunning() override { ++runs; }
    bool setStateShooting() override {
        ++shots;
        return true;
    }
    int runs = 0;
    int shots = 0;
};

using Buffer = std::array<int32_t, 10>;

// Slots past the given keys stay zero, and the expected buffers compare those zeros as empty
// places.
Buffer bufferOf(std::vector<int32_t> keys) {
    Buffer b{};
    for (std::size_t i = 0; i < keys.size(); ++i) b[i] = keys[i];
    return b;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The drill pod room is loaded, then the recording robot is put in it and made
        // `program->bot`, so the moves reach it instead of the game's own robot.
        game.startInDrillpod();
        bot->currentRoom = program->room;
        bot->x = 100;  // away from the jump pad
        bot->y = 520;
        program->bot = bot;
    }

    // The press is taken by the logic step `gapMs` after the step that took the previous one.
    void pressAfter(int64_t gapMs, int key) {
        // With a gap of 200 this runs 199 ms, then the press is taken in the 1 ms step, exactly
        // 200 ms after the step that took the previous press. A gap of 0 or 1 presses in the very
        // next step.
        if (gapMs > 1) game.runFor(gapMs - 1);
        game.press(key);
        game.step(1);
        // The key is let go after the step, so each press enters the buffer once and no held flag
        // is left over for the next press.
        game.release(key);
    }

    GameFixture game;
    std::shared_ptr<RecordingBot> bot = std::make_shared<RecordingBot>();
};

struct Press {
    int64_t gapMs;  // since the previous press
    int key;
};

struct MoveCase {
    const char* story;
    std::vector<Press> presses;
    int runs;
    int shots;
    std::vector<int32_t> bufferAfter;
};

TEST_F(InputTest, RecognisesRunAndShootOnlyInTightSequences) {
    // A run is two presses of the same arrow less than 250 ms apart (249 runs, 250 does not); a
    // shot is two opposite arrows and then Z. A move that is recognised empties the buffer, so a
    // following press starts afresh. After a gap that is too long the buffer has already emptied,
    // and only the latest press remains.
    const std::vector<MoveCase> cases = {
        {"Left, Left 200 ms apart runs", {{0, L}, {200, L}}, 1, 0, {}},
        {"Right, Right 200 ms apart runs", {{0, R}, {200, R}}, 1, 0, {}},
        {"Left, Left 249 ms apart still runs", {{0, L}, {249, L}}, 1, 0, {}},
        {"Left, Left 250 ms apart is too slow", {{0, L}, {250, L}}, 0, 0, {L}},
        {"Left, Left 300 ms apart is too slow", {{0, L}, {300, L}}, 0, 0, {L}},
        {"Left, Z, Left does not run", {{0, L}, {50, Z}, {50, L}}, 0, 0, {L, Z, L}},
        {"Left, Right does nothing", {{0, L}, {50, R}}, 0, 0, {L, R}},
        {"Right, Left, Z shoots", {{0, R}, {100, L}, {100, Z}}, 0, 1, {}},
        {"Left, Right, Z shoots", {{0, L}, {100, R}, {100, Z}}, 0, 1, {}},
        {"Left, Right, X, Z does not shoot", {{0, L}, {50, R}, {50, X}, {50, Z}}, 0, 0, {L, R, X, Z}},
        {"Left, Right, then Z too late does not shoot", {{0, L}, {100, R}, {260, Z}}, 0, 0, {Z}},
        {"Left, Left, Z runs and the Z starts afresh", {{0, L}, {100, L}, {100, Z}}, 1, 0, {Z}},
        {"Left, Left, Left runs once", {{0, L}, {50, L}, {50, L}}, 1, 0, {L}},
        {"four Lefts run twice", {{0, L}, {50, L}, {50, L}, {50, L}}, 2, 0, {}},
        {"Right, Left, Left runs: run is looked for first", {{0, R}, {50, L}, {50, L}}, 1, 0, {}},
        {"Right, Left, Right, Z shoots on the last three", {{0, R}, {50, L}, {50, R}, {50, Z}}, 0, 1, {}},
        {"other keys are buffered too", {{0, 'A'}, {50, X}, {50, Keys::UP}}, 0, 0, {'A', X, Keys::UP}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.story);
        // 300 ms is longer than the 250 ms the buffer takes to empty itself.
        game.runFor(300);  // let the previous case's buffer empty itself
        bot->runs = bot->shots = 0;
        for (const Press& p : c.presses) pressAfter(p.gapMs, p.key);
        EXPECT_EQ(bot->runs, c.runs);
        EXPECT_EQ(bot->shots, c.shots);
        // `input` is the game's shared input state, the one the logic steps update.
        EXPECT_EQ(input->buffer, bufferOf(c.bufferAfter));
    }
}

TEST_F(InputTest, MoveReachesTheRobotInTheStepThatTakesTheLastPress) {
    pressAfter(0, R);
    game.runFor(100);
    // A press that no step has yet taken sends nothing; the run comes in the step that reads it.
    game.press(R);
    EXPECT_EQ(bot->runs, 0);
    game.step(1);
    EXPECT_EQ(bot->runs, 1);
}

TEST_F(InputTest, BufferEmptiesItself250MsAfterTheLastPress) {
    pressAfter(0, Z);
    // The Z was taken 1 ms after the start, so 249 more ms keep it, and the next millisecond
    // reaches 250 and empties the buffer.
    game.runFor(249);
    EXPECT_EQ(input->buffer, bufferOf({Z}));
    game.step(1);
    EXPECT_EQ(input->buffer, bufferOf({}));
}

TEST_F(InputTest, ElevenPressesKeepTheLastTen) {
    // 'A' to 'K' is eleven presses, so the oldest, 'A', is dropped.
    for (int key = 'A'; key <= 'K'; ++key) pressAfter(10, key);
    EXPECT_EQ(input->buffer, bufferOf({'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}));
}

TEST_F(InputTest, ShootIsSeenAtTheEndOfAFullBuffer) {
    // Eight letters, then R and L, fill all ten slots; the Z must shift the buffer to have R, L, Z
    // as its last three.
    for (int key = 'A'; key <= 'H'; ++key) pressAfter(10, key);
    pressAfter(10, R);
    pressAfter(10, L);
    EXPECT_EQ(bot->shots, 0);
    pressAfter(10, Z);  // the eleventh press pushes 'A' out
    EXPECT_EQ(bot->shots, 1);
    EXPECT_EQ(input->buffer, bufferOf({}));
}

TEST_F(InputTest, HeldKeyIsBufferedOnce) {
    // The key stays down for 200 ms without being let go: its flag stays set, it is buffered only
    // once, and no run follows.
    game.press(L);
    game.runFor(200);
    EXPECT_EQ(input->leftKey, 1);
    EXPECT_EQ(input->buffer, bufferOf({L}));
    EXPECT_EQ(bot->runs, 0);
}

struct HeldCase {
    const char* story;
    std::vector<int> held;
    // The flags are listed in the order the test reads them from `input`.
    std::array<uint8_t, 7> flags;  // left, right, up, down, punch, block, jump
};

TEST_F(InputTest, HeldKeysSetTheirFlags) {
    const std::vector<HeldCase> cases = {
        {"nothing held", {}, {0, 0, 0, 0, 0, 0, 0}},
        {"Left", {L}, {1, 0, 0, 0, 0, 0, 0}},
        {"Right", {R}, {0, 1, 0, 0, 0, 0, 0}},
        {"Left and Right: Left wins", {L, R}, {1, 0, 0, 0, 0, 0, 0}},
        {"Right and Left: Left still wins", {R, L}, {1, 0, 0, 0, 0, 0, 0}},
        {"Up", {Keys::UP}, {0, 0, 1, 0, 0, 0, 0}},
        {"Down", {Keys::DOWN}, {0, 0, 0, 1, 0, 0, 0}},
        {"Up and Down: Up wins", {Keys::DOWN, Keys::UP}, {0, 0, 1, 0, 0, 0, 0}},
        {"Z, X and S together", {Z, X, Keys::S}, {0, 0, 0, 0, 1, 1, 1}},
        {"Right, Down, Z", {R, Keys::DOWN, Z}, {0, 1, 0, 1, 1, 0, 0}},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.story);
        // Every key in the case is pressed before a single step, so the order of pressing is not
        // what picks the winner: Left beats Right and Up beats Down either way.
        for (int key : c.held) game.press(key);
        game.step();
        const std::array<uint8_t, 7> flags = {input->leftKey,  input->rightKey, input->upKey,
                                              input->downKey,  input->punchKey, input->blockKey,
                                              input->jumpKey};
        EXPECT_EQ(flags, c.flags);
        for (int key : c.held) game.release(key);
        game.step();
        const std::array<uint8_t, 7> none{};
        const std::array<uint8_t, 7> after = {input->leftKey,  input->rightKey, input->upKey,
                                              input->downKey,  input->punchKey, input->blockKey,
                                              input->jumpKey};
        EXPECT_EQ(after, none) << "flags clear once the keys are let go";
        // Empties the buffer of this case's presses before the next case begins.
        game.runFor(300);
    }
}

}  // namespace
