/*
 * Tests keyboard and event state through the platform queries, with input driven through the
 * headless backend. Covers key counts that reset when read, held keys, ClearKeys, out-of-range
 * keys, characters typed by printable keys, the event queue with TakeEvent and CurrentEvent, and a
 * close request that is reported once while its quit flag stays set. The fixture gives each test a
 * new backend.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

class Keyboard : public ::testing::Test {
protected:
    // A new backend per test keeps input from earlier tests from leaking in.
    void SetUp() override { headless::Use(); }
};

TEST_F(Keyboard, PressesAreCountedPerKeyAndResetWhenRead) {
    // A release between the two presses of Z does not reduce the count, so Z reports 2.
    headless::PressKey(Keys::Z);
    headless::ReleaseKey(Keys::Z);
    headless::PressKey(Keys::Z);
    headless::PressKey(Keys::X);
    EXPECT_EQ(KeyPresses(Keys::Z), 2);
    EXPECT_EQ(KeyPresses(Keys::Z), 0);  // a second look in the same frame sees nothing new
    EXPECT_EQ(KeyPresses(Keys::X), 1);
    EXPECT_EQ(KeyPresses(Keys::ESCAPE), 0);
}

TEST_F(Keyboard, KeyIsDownFollowsPressAndRelease) {
    EXPECT_EQ(KeyIsDown(Keys::LEFT), 0);
    headless::PressKey(Keys::LEFT);
    EXPECT_EQ(KeyIsDown(Keys::LEFT), 1);
    EXPECT_EQ(KeyPresses(Keys::LEFT), 1);
    EXPECT_EQ(KeyIsDown(Keys::LEFT), 1);  // reading the hits does not release the key
    headless::ReleaseKey(Keys::LEFT);
    EXPECT_EQ(KeyIsDown(Keys::LEFT), 0);
}

TEST_F(Keyboard, ClearKeysForgetsHeldKeysHitsAndTypedCharacters) {
    headless::PressKey(Keys::S);
    headless::TypeChar('q');
    ClearKeys();
    EXPECT_EQ(KeyIsDown(Keys::S), 0);
    EXPECT_EQ(KeyPresses(Keys::S), 0);
    EXPECT_EQ(NextTypedChar(), 0);
    // The events already queued are not keyboard state; they stay.
    ASSERT_NE(PeekQueuedEvent(), nullptr);
    EXPECT_EQ(PeekQueuedEvent()->id, EventIds::KEY_DOWN);
}

TEST_F(Keyboard, KeysOutsideTheTableAreHarmless) {
    // Zero, negative codes and codes from 256 up must be ignored both by the held state and by the
    // press count.
    for (int key : {0, -5, 256, 100000}) {
        headless::PressKey(key);
        EXPECT_EQ(KeyIsDown(key), 0);
        EXPECT_EQ(KeyPresses(key), 0);
    }
}

TEST_F(Keyboard, PrintableKeysTypeTheirCharacter) {
    struct Row {
        int key;
        int typed;  // 0: types nothing
    };
    // Letter keys type lowercase (65 gives 'a'), digits and space type themselves, 13 and ESCAPE
    // give 13 and 27, and the arrow keys and the other listed codes type nothing.
    const Row rows[] = {
        {Keys::Z, 'z'}, {65, 'a'}, {'7', '7'}, {32, ' '}, {13, 13}, {Keys::ESCAPE, 27},
        {Keys::LEFT, 0}, {Keys::DOWN, 0}, {16, 0}, {17, 0}, {18, 0}, {112, 0}, {123, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        headless::PressKey(row.key);
        EXPECT_EQ(NextTypedChar(), row.typed);
        // Each press queues at most one character, so the second read always comes back empty.
        EXPECT_EQ(NextTypedChar(), 0);
    }
    headless::TypeChar('H');
    headless::TypeChar('i');
    EXPECT_EQ(NextTypedChar(), 'H');
    EXPECT_EQ(NextTypedChar(), 'i');
    EXPECT_EQ(KeyPresses('H'), 0);  // typing alone presses no key
}

TEST_F(Keyboard, EventsQueueInOrderAndTakeEventMakesTheCurrentOne) {
    headless::PressKey(Keys::RIGHT);
    headless::ReleaseKey(Keys::RIGHT);
    headless::RequestClose();
    struct Expected {
        int id;
        int data;
    };
    // Press, release and close come out in the order they happened; the two key events carry RIGHT
    // as data and the close carries 0.
    const Expected expected[] = {{513, Keys::RIGHT}, {514, Keys::RIGHT}, {259, 0}};
    for (const auto& e : expected) {
        const TEvent* head = PeekQueuedEvent();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->id, e.id);
        EXPECT_EQ(TakeEvent(), e.id);
        EXPECT_EQ(CurrentEvent().id, e.id);
        EXPECT_EQ(CurrentEvent().data, e.data);
    }
    EXPECT_EQ(PeekQueuedEvent(), nullptr);
    // On an empty queue, TakeEvent returns 0 and leaves the last event it took as the current one.
    EXPECT_EQ(TakeEvent(), 0);
    EXPECT_EQ(CurrentEvent().id, 259);  // still the last one taken
}

TEST_F(Keyboard, CloseRequestedAnswersOnceButQuitPendingStays) {
    EXPECT_EQ(CloseRequested(), 0);
    EXPECT_FALSE(QuitPending());
    headless::RequestClose();
    EXPECT_EQ(CloseRequested(), 1);
    EXPECT_EQ(CloseRequested(), 0);
    EXPECT_TRUE(QuitPending());
    // ClearKeys resets keyboard state only, so a pending quit survives it.
    ClearKeys();
    EXPECT_TRUE(QuitPending());
}

TEST_F(Keyboard, ANewHeadlessBackendStartsWithNoInput) {
    headless::PressKey(Keys::Z);
    headless::RequestClose();
    // Switching to a new backend drops held keys, counts, the close flag and queued events.
    headless::Use();
    EXPECT_EQ(KeyIsDown(Keys::Z), 0);
    EXPECT_EQ(KeyPresses(Keys::Z), 0);
    EXPECT_FALSE(QuitPending());
    EXPECT_EQ(PeekQueuedEvent(), nullptr);
}

}  // namespace
