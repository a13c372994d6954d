// The window system is looked at once a pass (PollEvents); the keyboard and event queries in
// between read what that look took in and never look themselves.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

// At 10 ms per poll, the Z due at 5 ms arrives with the first PollEvents, which moves the clock to
// 10 ms; the X due at 15 ms has to wait for the second poll.
TEST(EventPoll, AKeyPressedBetweenTwoLooksIsSeenByEveryQueryAfterTheSecondAndNoQueryLooks) {
    headless::Use();
    headless::SetMsPerPoll(10);
    headless::At(5, [] { headless::PressKey(Keys::Z); });

    PollEvents();  // the first look, at 10 ms, brings the Z
    headless::At(15, [] { headless::PressKey(Keys::X); });
    struct Query {
        const char* name;
        std::function<int()> ask;
        int expected;
    };
    // The queries run in order and some of them use up state: TakeEvent moves the Z's KEY_DOWN
    // into CurrentEvent, which leaves the final peek empty, and the first KeyPresses resets the
    // count that the second one reads.
    const std::vector<Query> queries = {
        {"KeyIsDown", [] { return KeyIsDown(Keys::Z); }, 1},
        {"PeekQueuedEvent", [] { return PeekQueuedEvent() ? PeekQueuedEvent()->data : 0; }, Keys::Z},
        {"TakeEvent", [] { return TakeEvent(); }, EventIds::KEY_DOWN},
        {"CurrentEvent", [] { return CurrentEvent().data; }, Keys::Z},
        {"NextTypedChar", [] { return NextTypedChar(); }, 'z'},
        {"KeyPresses", [] { return KeyPresses(Keys::Z); }, 1},
        {"KeyPresses again in the same pass", [] { return KeyPresses(Keys::Z); }, 0},
        {"CloseRequested", [] { return CloseRequested(); }, 0},
        {"QuitPending", [] { return QuitPending() ? 1 : 0; }, 0},
        {"PauseRequested", [] { return PauseRequested(); }, 0},
        {"the X, due at 15 ms, before the next look", [] { return KeyIsDown(Keys::X); }, 0},
        {"no event after the Z", [] { return PeekQueuedEvent() ? 1 : 0; }, 0},
    };
    for (const Query& q : queries) EXPECT_EQ(q.ask(), q.expected) << q.name;
    PresentFrame(PresentSync::AT_ONCE);
    // The present and all twelve queries leave both the poll count and the clock where the first
    // look left them.
    EXPECT_EQ(headless::PollCount(), 1) << "neither a query nor a present looks at the system";
    EXPECT_EQ(headless::NowMs(), 10);

    // The second poll moves the clock to 20 ms, past the X due at 15 ms.
    PollEvents();
    EXPECT_EQ(KeyIsDown(Keys::X), 1);
    EXPECT_EQ(KeyIsDown(Keys::Z), 1) << "still held";
    EXPECT_EQ(headless::PollCount(), 2);
}

TEST(EventPoll, AWaitForAKeyThatDrawsNothingStillLooksAndSeesTheKey) {
    headless::Use();
    headless::SetMsPerPoll(1);
    headless::At(40, [] { headless::PressKey(Keys::X); });
    // At 1 ms per poll, the X due at 40 ms is seen by about 41 ms even though nothing is ever
    // presented.
    EXPECT_EQ(WaitForKey(), Keys::X);
    EXPECT_EQ(headless::PresentCount(), 0);
    EXPECT_GE(headless::PollCount(), 2) << "one look before the wait, one that brought the X";
    EXPECT_LE(headless::NowMs(), 41);
}

}  // namespace
