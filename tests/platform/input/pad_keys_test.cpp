// A gamepad as the game's keyboard: which key each button holds, the stick's dead zone and its
// hysteresis, and an arrow held by the d-pad and the stick at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/pad_keys.h"
#include "platform/platform.h"

using platform::PadAxis;
using platform::PadButton;
using platform::PadKeys;

namespace {

// One call of the sink as recorded; the defaulted == lets whole sequences be compared with
// EXPECT_EQ.
struct KeyChange {
    int key;
    bool down;
    bool operator==(const KeyChange&) const = default;
};

// Renders changes as "key down, key up, " for failure messages.
std::string Describe(const std::vector<KeyChange>& changes) {
    std::string text;
    for (const KeyChange& change : changes) text += std::to_string(change.key) + (change.down ? " down, " : " up, ");
    return text;
}

class PadKeysTest : public ::testing::Test {
protected:
    // Captures this, so every key change lands in the fixture's own log in the order PadKeys
    // reports it.
    PadKeys::KeySink sink = [this](int key, bool down) { changes.push_back({key, down}); };
    // Returns the log and empties it, so each check sees only the changes since the previous
    // take().
    std::vector<KeyChange> take() { return std::exchange(changes, {}); }

    // One PadKeys serves every case of a test, so each case must end with nothing held or its keys
    // would leak into the next.
    PadKeys pads;
    std::vector<KeyChange> changes;
};

// Each button is pressed twice and released twice: a repeated press or release must add no change.
// NORTH and OTHER are pressed too but must produce nothing.
TEST_F(PadKeysTest, EachButtonHoldsTheGamesOwnKey) {
    struct Case {
        PadButton button;
        int key;  // 0: the button does nothing
    };
    const Case cases[] = {
        {PadButton::SOUTH, Keys::Z},          {PadButton::EAST, Keys::S},
        {PadButton::WEST, Keys::X},           {PadButton::START, Keys::P},
        {PadButton::BACK, Keys::ESCAPE},      {PadButton::DPAD_LEFT, Keys::LEFT},
        {PadButton::DPAD_RIGHT, Keys::RIGHT}, {PadButton::DPAD_UP, Keys::UP},
        {PadButton::DPAD_DOWN, Keys::DOWN},   {PadButton::NORTH, 0},
        {PadButton::OTHER, 0},
    };
    // Every case ends released, so the next one starts from an empty pad.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        pads.Button(0, c.button, true, sink);
        pads.Button(0, c.button, true, sink);  // no release in between: still one hit
        pads.Button(0, c.button, false, sink);
        pads.Button(0, c.button, false, sink);
        const std::vector<KeyChange> expected =
            c.key ? std::vector<KeyChange>{{c.key, true}, {c.key, false}} : std::vector<KeyChange>{};
        EXPECT_EQ(take(), expected) << Describe(changes);
    }
}

// The traced values show where the edges sit: 15999 and -16000 press nothing while 16001 presses
// RIGHT; once pressed, 14000, 12000 and 11001 keep it held and 10999 lets go.
TEST_F(PadKeysTest, TheStickPressesPastItsDeadZoneAndLetsGoOnlyNearTheMiddle) {
    struct Case {
        std::string what;
        PadAxis axis;
        std::vector<int> values;
        std::vector<KeyChange> changes;
    };
    // Cases run in order on the same pad and each ends near the middle. In "right to left at
    // once", 32767 presses RIGHT and -32768 must release RIGHT before pressing LEFT.
    const Case cases[] = {
        {"a resting thumb", PadAxis::LEFT_X, {3000, -9000, 15999, -16000, 0}, {}},
        {"pushed right and back", PadAxis::LEFT_X, {16001, 30000, 0}, {{Keys::RIGHT, true}, {Keys::RIGHT, false}}},
        {"pushed left", PadAxis::LEFT_X, {-20000, -32768, -5000}, {{Keys::LEFT, true}, {Keys::LEFT, false}}},
        // Between the marks the key stays as it was, whichever way the thumb goes.
        {"fluttering near the mark", PadAxis::LEFT_X, {17000, 14000, 17000, 12000, 11001, 10999},
         {{Keys::RIGHT, true}, {Keys::RIGHT, false}}},
        {"right to left at once", PadAxis::LEFT_X, {32767, -32768, 0},
         {{Keys::RIGHT, true}, {Keys::RIGHT, false}, {Keys::LEFT, true}, {Keys::LEFT, false}}},
        {"up is negative", PadAxis::LEFT_Y, {-32768, 0}, {{Keys::UP, true}, {Keys::UP, false}}},
        {"down is positive", PadAxis::LEFT_Y, {32767, 0}, {{Keys::DOWN, true}, {Keys::DOWN, false}}},
        {"other sticks and triggers", PadAxis::OTHER, {32767, -32768, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Values are fed one by one, and the whole list of changes they caused is compared at
        // once.
        for (int value : c.values) pads.Axis(0, c.axis, value, sink);
        const std::vector<KeyChange> seen = take();
        EXPECT_EQ(seen, c.changes) << Describe(seen);
    }
}

// The arrow goes down once when the first source holds it, and goes up only when the last source
// lets go; both release orders are checked.
TEST_F(PadKeysTest, AnArrowHeldByTheDpadAndTheStickIsLetGoWhenBothAre) {
    struct Case {
        std::string what;
        bool dpadLetGoFirst;
    };
    // Each case ends with both sources let go, so the second case starts with LEFT up.
    for (const Case& c : {Case{"d-pad let go first", true}, Case{"stick let go first", false}}) {
        SCOPED_TRACE(c.what);
        pads.Button(0, PadButton::DPAD_LEFT, true, sink);
        pads.Axis(0, PadAxis::LEFT_X, -30000, sink);
        EXPECT_EQ(take(), (std::vector<KeyChange>{{Keys::LEFT, true}}));
        if (c.dpadLetGoFirst) pads.Button(0, PadButton::DPAD_LEFT, false, sink);
        else pads.Axis(0, PadAxis::LEFT_X, 0, sink);
        EXPECT_TRUE(take().empty()) << "still held by the other";
        if (c.dpadLetGoFirst) pads.Axis(0, PadAxis::LEFT_X, 0, sink);
        else pads.Button(0, PadButton::DPAD_LEFT, false, sink);
        EXPECT_EQ(take(), (std::vector<KeyChange>{{Keys::LEFT, false}}));
    }
}

// A key held by any pad stays down. Removing a pad releases only the keys no other pad still
// holds.
TEST_F(PadKeysTest, TwoPadsHoldKeysTogetherAndAPadPulledOutLetsGoOfAllItHeld) {
    pads.Button(1, PadButton::SOUTH, true, sink);
    pads.Button(2, PadButton::SOUTH, true, sink);
    pads.Button(1, PadButton::WEST, true, sink);
    pads.Axis(1, PadAxis::LEFT_Y, 32767, sink);
    EXPECT_EQ(take(), (std::vector<KeyChange>{{Keys::Z, true}, {Keys::X, true}, {Keys::DOWN, true}}));
    pads.Removed(1, sink);
    std::vector<KeyChange> seen = take();
    // Sorted by key because the test leaves open the order in which Removed lets go of a pad's
    // keys.
    std::sort(seen.begin(), seen.end(), [](const KeyChange& a, const KeyChange& b) { return a.key < b.key; });
    EXPECT_EQ(seen, (std::vector<KeyChange>{{Keys::DOWN, false}, {Keys::X, false}})) << "Z is still held on pad 2";
    // Pad 1's hold on Z went with it, so this release changes nothing; Z stays down until pad 2
    // lets go.
    pads.Button(1, PadButton::SOUTH, false, sink);  // late news from the pad that is gone
    EXPECT_TRUE(take().empty());
    pads.Button(2, PadButton::SOUTH, false, sink);
    EXPECT_EQ(take(), (std::vector<KeyChange>{{Keys::Z, false}}));
}

}  // namespace
