// Keys the program presses by itself reach the game exactly as the keyboard's own keys do.

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/sdl/offscreen_window.h"

namespace {

// A key and the character it types. ESCAPE types 27 and LEFT types none.
struct KeyCase {
    int key;
    int typed;  // the character it types, 0 for none
};
constexpr KeyCase kKeys[] = {{Keys::Z, 'z'}, {Keys::LEFT, 0}, {Keys::S, 's'}, {Keys::ESCAPE, 27}};

// A posted press must show at once in the key table, the typed characters, the event queue and the
// press count. The release must clear only the key table.
void ExpectLikeTheKeyboard(const KeyCase& c) {
    SCOPED_TRACE(testing::Message() << "key " << c.key);
    PostKey(c.key, true);
    EXPECT_EQ(KeyIsDown(c.key), 1);
    EXPECT_EQ(NextTypedChar(), c.typed);
    const TEvent* event = PeekQueuedEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->id, EventIds::KEY_DOWN);
    EXPECT_EQ(event->data, c.key);
    EXPECT_EQ(KeyPresses(c.key), 1);
    PostKey(c.key, false);
    EXPECT_EQ(KeyIsDown(c.key), 0);
    // Drains the queue until TakeEvent gives 0, so the next key's PeekQueuedEvent sees its own
    // event.
    while (TakeEvent() != 0) {}
}

TEST(PostedKeys, HeadlessTheyFillTheKeyTablesEventsAndTypedCharacters) {
    headless::Use();
    for (const KeyCase& c : kKeys) ExpectLikeTheKeyboard(c);
    EXPECT_EQ(headless::PollCount(), 0) << "seen at once, without a look at the system";
}

// Delays count on the virtual clock from the moment of posting. Z is posted at 300 ms with a delay
// of 500, so WaitForKey must advance to 800, passing S's release at 400 on the way.
TEST(PostedKeys, ADelayedKeyArrivesOnTheVirtualClockAndEndsAWaitForKey) {
    headless::Use();
    PostKey(Keys::S, true, 300);
    PostKey(Keys::S, false, 400);
    EXPECT_EQ(KeyIsDown(Keys::S), 0) << "not yet";
    headless::AdvanceMs(299);
    EXPECT_EQ(KeyIsDown(Keys::S), 0);
    headless::AdvanceMs(1);
    EXPECT_EQ(KeyIsDown(Keys::S), 1);

    PostKey(Keys::Z, true, 500);
    EXPECT_EQ(WaitForKey(), Keys::Z) << "the wait jumps to the posted key";
    EXPECT_EQ(headless::NowMs(), 800);
    EXPECT_EQ(KeyIsDown(Keys::S), 0) << "the release came on the way";
}

TEST(PostedKeys, OnTheRealWindowTheyAreSeenAtOnceLikeTheKeyboardsOwn) {
    if (!offscreen_window::Open()) GTEST_SKIP() << "no offscreen SDL video driver here";
    for (const KeyCase& c : kKeys) ExpectLikeTheKeyboard(c);
    // Restores the headless backend for the tests that follow.
    headless::Use();
}

}  // namespace
