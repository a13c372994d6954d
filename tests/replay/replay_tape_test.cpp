/*
 * Tests the replay tape. A recording writes each clock reading, key and typed character the game
 * takes as an Entry at a Position, a pair of the step and the polls made since that step began. A
 * replay hands the same values back to the game at the same positions. Each test runs on the
 * headless platform and stops any tape in TearDown, so a replay that ended a test by throwing
 * tape::Stopped still gives back the live clock and keyboard. Stopped carries a reason and the
 * position: the viewer ended the replay, the game went past the recorded end, or it waited too
 * long with nothing new.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "replay/replay_tape.h"
#include "support/tape_print.h"

namespace {

using tape::Entry;
using tape::Kind;
using tape::Position;

// Keeps every entry the tape writes, in order, so a test can compare the entries or hand them
// straight back to tape::Replay.
struct Collect : tape::Sink {
    void Write(const Entry& entry) override { entries.push_back(entry); }
    std::vector<Entry> entries;
};

class Tape : public ::testing::Test {
protected:
    // Cases inside a test call headless::Use again themselves to start over without the previous
    // case's script.
    void SetUp() override { headless::Use(); }
    void TearDown() override { tape::Stop(); }
};

// A game in miniature: what it reads from the clock and the keyboard at each of its calls,
// through a title wait, two passes of play (each looks at the system once, just before its
// logic step), a sleep and the close button.
std::vector<int64_t> playMiniature() {
    std::vector<int64_t> seen;
    // While a tape runs, the tape's own seed replaces the one asked for here, so the closing
    // RandomInt comes out the same in a recording and in its replay.
    SeedRandom(0);
    seen.push_back(ClockMs());
    // When recording, this waits for the scripted Z; when replaying, the key comes from the tape
    // and no script is needed.
    seen.push_back(WaitForKey());
    seen.push_back(NextTypedChar());
    seen.push_back(ClockMs());
    for (int step = 0; step < 2; ++step) {
        PollEvents();
        tape::StepBegins();
        seen.push_back(ClockMs());
        seen.push_back(KeyIsDown(Keys::LEFT));
        // Takes every event that the pass's poll queued, and keeps each event and its data among
        // what the game saw.
        while (PeekQueuedEvent()) {
            seen.push_back(TakeEvent());
            seen.push_back(CurrentEvent().data);
        }
        seen.push_back(ClockMs());
        tape::StepEnds();
        seen.push_back(KeyPresses(Keys::ESCAPE));
        seen.push_back(ClockMs());
    }
    SleepMs(1000);
    seen.push_back(ClockMs());
    PollEvents();
    seen.push_back(CloseRequested());
    seen.push_back(RandomInt(0, 1'000'000));
    return seen;
}

void scriptMiniature() {
    // Each poll moves the headless clock on 3 ms, which is what spaces the looks noted below three
    // apart.
    headless::SetMsPerPoll(3);
    headless::At(50, [] { headless::PressKey(Keys::Z); });  // ends the wait, whose look is at 53
    headless::At(55, [] { headless::ReleaseKey(Keys::Z); });  // seen by the first pass's look, at 56
    headless::At(58, [] { headless::PressKey(Keys::LEFT); });  // and by the second's, at 59
    // Comes due during the 1000 ms sleep, so the last PollEvents sees it and CloseRequested
    // reports it.
    headless::At(1050, [] { headless::RequestClose(); });
}

TEST_F(Tape, ARecordingPlacesEachHappeningAtItsPollAndTheClockMovesOnlyBetweenSteps) {
    Collect sink;
    tape::Record(5, sink);
    std::vector<int64_t> clock;
    clock.push_back(ClockMs());
    headless::AdvanceMs(10);
    headless::PressKey(Keys::Z);
    // At 10 ms the poll files KEY_DOWN and the typed 'z' at {0, 1}, and the 10 that step 1 reads
    // is filed at this poll as well.
    PollEvents();

    tape::StepBegins();
    headless::AdvanceMs(5);
    // Inside a step the clock holds: 5 ms have passed, but it still reads 10, and at the step's
    // end it still reads 10 after 10 ms.
    clock.push_back(ClockMs());
    headless::AdvanceMs(5);
    headless::ReleaseKey(Keys::Z);
    // This is the first poll of step 1, so the release is filed at {1, 1}.
    PollEvents();
    KeyIsDown(Keys::Z);  // a query is no poll
    clock.push_back(ClockMs());
    tape::StepEnds();

    PollEvents();
    CloseRequested();
    // After StepEnds the clock is live again: this read follows poll {1, 2} and gives 20.
    clock.push_back(ClockMs());
    // The sleep makes no poll, so the 120 read after it is filed at {2, 0}, the position
    // StepBegins opens.
    SleepMs(100);
    tape::StepBegins();
    clock.push_back(ClockMs());
    tape::StepEnds();

    EXPECT_EQ(clock, (std::vector<int64_t>{0, 10, 10, 20, 120}));
    // A reading is written where the game first reads it: the clock after the sleep shows up
    // at the start of step 2.
    const std::vector<Entry> expected = {
        {{0, 0}, Kind::CLOCK, 0},   {{0, 1}, Kind::CLOCK, 10},        {{0, 1}, Kind::KEY_DOWN, Keys::Z},
        {{0, 1}, Kind::CHAR, 'z'},  {{1, 1}, Kind::KEY_UP, Keys::Z}, {{1, 2}, Kind::CLOCK, 20},
        {{2, 0}, Kind::CLOCK, 120},
    };
    EXPECT_EQ(sink.entries, expected);
    EXPECT_EQ(tape::Now(), (Position{2, 0}));
}

TEST_F(Tape, AReplayShowsTheGameWhatTheRecordingSaw) {
    scriptMiniature();
    Collect sink;
    tape::Record(5, sink);
    const std::vector<int64_t> recorded = playMiniature();
    const Position end = tape::Now();
    tape::Stop();

    headless::Use();  // no script: a replay does without one, and never waits for a key
    // Uses the recording's seed, entries and end; false leaves the replay unpaced, unlike the true
    // that the pacing test passes.
    tape::Replay(5, sink.entries, end, false);
    // Every clock reading, key state, event, close flag and the random draw must match what the
    // recording saw.
    EXPECT_EQ(playMiniature(), recorded);
    EXPECT_EQ(tape::Now(), end);
}

TEST_F(Tape, APacedReplayHeldUpCarriesOnAsRecordedInsteadOfRushingToCatchUp) {
    struct Case {
        const char* what;
        int64_t heldUpMs;         // the machine stops the replay after the second reading
        int64_t gaps[3];          // then the real time from one reading to the next
    };
    const Case cases[] = {
        {"on time", 0, {1000, 1000, 1000}},
        {"a moment late: caught up", 1060, {1060, 940, 1000}},
        {"held up for 3 s", 3000, {3000, 900, 1000}},
    };
    for (const Case& c : cases) {
        headless::Use();
        // Polls cost only 1 ms each, which keeps the measured gaps within the 3 ms checked below.
        headless::SetMsPerPoll(1);
        std::vector<Entry> readings;  // one a second of the recording
        // Reading i is filed at poll i + 1 with the value 1000 * i, so the recorded time runs 0 to
        // 4000 ms, with one poll per second.
        for (int i = 0; i < 5; ++i) readings.push_back({{0, i + 1}, Kind::CLOCK, 1000 * i});
        // Paced: a reading is handed over only once as much headless time has passed as the
        // recording shows since the previous one.
        tape::Replay(1, readings, {0, 6}, true);
        std::vector<int64_t> handedAt;
        for (int i = 0; i < 5; ++i) {
            PollEvents();
            handedAt.push_back(headless::NowMs());
            // Stands for the machine stalling just after the second reading is handed over.
            if (i == 1) headless::AdvanceMs(c.heldUpMs);
        }
        tape::Stop();
        // Gap i runs from reading i + 1 to reading i + 2, so gap 0 holds the stall. A 1060 ms
        // stall is won back by a 940 ms gap. A 3000 ms stall is not repaid: the next gap is 900
        // ms, then the usual 1000.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(handedAt[i + 2] - handedAt[i + 1], c.gaps[i], 3) << c.what << ", gap " << i;
    }
}

TEST_F(Tape, TheTapesSeedReplacesTheOneTheGameAsksFor) {
    SeedRandom(5);
    // The draw that seed 5 gives, taken with no tape running.
    const int fromFive = RandomInt(0, 1'000'000);
    Collect sink;
    tape::Record(5, sink);
    // The game asks for a clock-based seed, but recording with seed 5 still yields fromFive.
    SeedRandom(ClockMs() + 12345);
    EXPECT_EQ(RandomInt(0, 1'000'000), fromFive);
    // Empty entries and a default end: only the replay's seed matters here.
    tape::Replay(5, {}, {}, false);
    SeedRandom(999);
    EXPECT_EQ(RandomInt(0, 1'000'000), fromFive);
}

TEST_F(Tape, DuringAReplayTheLiveKeyboardIsShutOutAndEscapeStopsIt) {
    // One recorded X goes down at the second poll of step 0, and the end is far off.
    tape::Replay(1, {{{0, 2}, Kind::KEY_DOWN, Keys::X}}, {5, 0}, false);
    headless::PressKey(Keys::Z);
    // Poll {0, 1}: the live Z is shut out and the X is not yet due.
    PollEvents();
    EXPECT_EQ(KeyIsDown(Keys::Z), 0);
    EXPECT_EQ(KeyIsDown(Keys::X), 0);
    PollEvents();
    EXPECT_EQ(KeyIsDown(Keys::X), 1) << "poll 2 hands over the X";
    // Escape still reaches a replay from the live keyboard, so the next poll, {0, 3}, throws.
    headless::PressKey(Keys::ESCAPE);
    try {
        PollEvents();
        ADD_FAILURE() << "the replay went on";
    } catch (const tape::Stopped& stop) {
        EXPECT_EQ(stop.why, tape::Stopped::Why::VIEWER);
        EXPECT_EQ(stop.at, (Position{0, 3})) << "the poll that saw the Escape";
    }
}

TEST_F(Tape, AGamePollingBeyondTheRecordingsEndStops) {
    struct Case {
        const char* name;
        std::function<void()> beyond;
        Position at;
    };
    const std::vector<Case> cases = {
        {"one poll too many", [] { PollEvents(); }, {1, 2}},
        {"waiting for a key that never comes", [] { WaitForKey(); }, {1, 2}},
        {"one step too many", [] { tape::StepBegins(); }, {2, 0}},
    };
    for (const Case& c : cases) {
        headless::Use();
        // The recording ends at {1, 1}. The StepBegins and PollEvents below bring the game exactly
        // there, and each case then takes one step past it: a poll or a key wait reaches {1, 2},
        // and a new step reaches {2, 0}.
        tape::Replay(1, {}, {1, 1}, false);
        tape::StepBegins();
        PollEvents();
        try {
            c.beyond();
            ADD_FAILURE() << c.name << ": went on";
        } catch (const tape::Stopped& stop) {
            EXPECT_EQ(stop.why, tape::Stopped::Why::PAST_END) << c.name;
            EXPECT_EQ(stop.at, c.at) << c.name;
        }
        tape::Stop();
    }
}

TEST_F(Tape, AGameWaitingForWhatTheRecordingNeverGivesStops) {
    // The end is far off, so this can only stall and never run past the end.
    tape::Replay(1, {{{0, 5}, Kind::KEY_DOWN, Keys::X}}, {1000, 0}, false);
    try {
        WaitForKey();  // takes the X
        // Polls on with nothing new. Once kMostPollsWithoutNews such polls have passed after {0,
        // 5}, the next one throws STALLED.
        WaitForKey();
        ADD_FAILURE() << "still waiting";
    } catch (const tape::Stopped& stop) {
        EXPECT_EQ(stop.why, tape::Stopped::Why::STALLED);
        EXPECT_EQ(stop.at, (Position{0, 5 + tape::kMostPollsWithoutNews + 1}));
    }
}

TEST_F(Tape, StoppingGivesBackTheLiveClockAndKeyboard) {
    tape::Replay(1, {{{0, 0}, Kind::CLOCK, 7000}}, {9, 9}, false);
    EXPECT_EQ(ClockMs(), 7000);
    tape::Stop();
    // The replay's 7000 never moved the headless clock: after 20 ms the live clock reads 20.
    headless::AdvanceMs(20);
    EXPECT_EQ(ClockMs(), 20);
    headless::PressKey(Keys::Z);
    EXPECT_EQ(KeyIsDown(Keys::Z), 1);
    EXPECT_FALSE(tape::Replaying());
}


// A stop signal stays for good, so each case runs in a child process.
void recordAStopSignal() {
    headless::Use();
    // The handlers stay for the rest of the process, hence the child process.
    InstallStopSignals();
    headless::SetMsPerPoll(1);
    // SIGTERM comes at 5 ms, so at 1 ms per poll the fifth poll is the first to see it.
    headless::At(5, [] { std::raise(SIGTERM); });
    Collect sink;
    tape::Record(1, sink);
    int firstQuit = 0;
    // Stops at the first poll that reports a pending quit, or after 10 polls; firstQuit stays 0 if
    // no poll reports one.
    for (int poll = 1; poll <= 10 && firstQuit == 0; ++poll) {
        PollEvents();
        if (QuitPending()) firstQuit = poll;
    }
    tape::Stop();
    const Entry close{{0, firstQuit}, Kind::CLOSE, 0};
    // The tape's last entry must be a CLOSE at that same poll.
    const bool taped = !sink.entries.empty() && sink.entries.back() == close;
    std::fprintf(stderr, "quit at poll %d, taped there: %d", firstQuit, taped);
    // _Exit ends the child at once with the code that EXPECT_EXIT checks, and EXPECT_EXIT matches
    // the stderr line written just before.
    std::_Exit(7);
}

void stopAReplayBySignal() {
    headless::Use();
    InstallStopSignals();
    tape::Replay(1, {}, {9, 9}, false);
    // Raised before the replay's first poll; that poll must throw just as an Escape would.
    std::raise(SIGTERM);
    try {
        PollEvents();
        std::fputs("went on", stderr);
    } catch (const tape::Stopped& stop) {
        std::fprintf(stderr, "stopped, by the viewer: %d", stop.why == tape::Stopped::Why::VIEWER);
    }
    std::_Exit(8);
}

TEST(TapeDeathTest, AStopSignalIsRecordedAsTheCloseButtonAtThePollThatSawIt) {
    EXPECT_EXIT(recordAStopSignal(), ::testing::ExitedWithCode(7), "quit at poll 5, taped there: 1");
}

TEST(TapeDeathTest, AStopSignalStopsAReplayAsTheViewerWould) {
    EXPECT_EXIT(stopAReplayBySignal(), ::testing::ExitedWithCode(8), "stopped, by the viewer: 1");
}

}  // namespace
