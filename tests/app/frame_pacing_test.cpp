// Play paced to the display: one logic step and one frame a refresh, resting in between, and a
// key taken in at the start of a frame shows in that frame. Unpaced, the loop of old: a step on
// every pass, a frame at most every 2 ms, no rest. Still screens draw once. Recordings keep the
// pacing they were played with and replay on it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "actors/states.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/sequences.h"
#include "app/startup.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "replay/replay_file.h"
#include "support/game_fixture.h"
#include "support/scripted_game.h"

namespace {

// Plays the whole program on a headless backend that draws nothing but, unlike the quiet one of
// the other recordings, decodes the sounds: the start-up loads them for every later test too.
int playWholeGame() {
    headless::SetDrawingEnabled(false);
    return startGame();
}

void script(const std::vector<KeyAt>& keys) {
    for (const KeyAt& k : keys)
        headless::At(k.ms, [k] { k.down ? headless::PressKey(k.key) : headless::ReleaseKey(k.key); });
}

// Every test here chooses its pacing; the next test finds the default again.
class FramePacingTest : public ::testing::Test {
protected:
    void TearDown() override { ChooseFramePacing(FramePacing::DISPLAY); }
};

struct Pass {
    int64_t startMs;  // the virtual clock as the pass began (after any rest)
    int presentsBefore;
};

struct LoopCase {
    const char* what;
    FramePacing pacing;
    int refreshHz;     // of the headless display; 0: none
    int64_t msPerPoll;
    // over 1000 ms of play:
    int fewestFrames, mostFrames;
    int fewestSteps, mostSteps;
    int64_t fewestRestMs;  // rested between frames in all (-1: never asked to rest)
    bool stepPerFrame;
};

TEST_F(FramePacingTest, EachLoopStepsAndDrawsAtItsOwnPace) {
    const LoopCase cases[] = {
        {"paced to a 60 Hz display", FramePacing::DISPLAY, 60, 0, 59, 61, 59, 61, 990, true},
        {"paced to a 144 Hz display", FramePacing::DISPLAY, 144, 0, 143, 145, 143, 145, 990, true},
        // A pass of 20 ms misses a refresh and waits for the one after.
        {"paced, passes longer than a refresh", FramePacing::DISPLAY, 60, 20, 29, 31, 29, 31, 390, true},
        {"paced without a display: nothing to wait for", FramePacing::DISPLAY, 0, 1, 999, 1001, 999, 1001, -1, true},
        {"unpaced: a step every pass, a frame every 2 ms", FramePacing::UNPACED, 60, 1, 499, 501, 999, 1001, -1,
         false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        ChooseFramePacing(c.pacing);
        GameFixture game;
        headless::SetDrawingEnabled(false);
        headless::SetDisplayRefresh(c.refreshHz);
        headless::SetMsPerPoll(c.msPerPoll);
        std::vector<Pass> passes;
        program->onPass = [&passes] {
            passes.push_back({headless::NowMs(), headless::PresentCount()});
            if (headless::NowMs() >= 1000) headless::RequestClose();
        };
        program->run();
        // Count over the first second: the pass that saw 1000 ms only asked to close.
        const int steps = static_cast<int>(passes.size()) - 1;
        const int frames = passes.back().presentsBefore - passes.front().presentsBefore;
        EXPECT_GE(frames, c.fewestFrames);
        EXPECT_LE(frames, c.mostFrames);
        EXPECT_GE(steps, c.fewestSteps);
        EXPECT_LE(steps, c.mostSteps);
        if (c.stepPerFrame) {
            for (std::size_t i = 1; i < passes.size(); ++i)
                ASSERT_EQ(passes[i].presentsBefore - passes[i - 1].presentsBefore, 1) << "pass " << i;
        }
        const headless::FrameRests rests = headless::RestsBetweenFrames();
        if (c.fewestRestMs >= 0) {
            EXPECT_GE(rests.count, steps) << "a rest before every frame";
            EXPECT_GE(rests.ms, c.fewestRestMs);
        } else {
            EXPECT_EQ(rests.count, 0);
        }
    }
}

TEST_F(FramePacingTest, PacedStepsFollowTheRefreshSoMotionKeepsItsSpeed) {
    GameFixture game;
    headless::SetDrawingEnabled(false);
    headless::SetDisplayRefresh(60);
    std::vector<float> deltas;
    program->onPass = [&deltas] {
        deltas.push_back(Delta::Time());
        if (headless::NowMs() >= 500) headless::RequestClose();
    };
    program->run();
    ASSERT_GT(deltas.size(), 20u);
    // The first pass's delta covers the start; every later step is one refresh, 16 or 17 ms.
    for (std::size_t i = 2; i < deltas.size(); ++i) {
        EXPECT_GE(deltas[i], 0.016f) << "step " << i;
        EXPECT_LE(deltas[i], 0.017f) << "step " << i;
    }
}

TEST_F(FramePacingTest, AKeyPressedBetweenFramesShowsInTheNextFrame) {
    GameFixture game;
    headless::SetDisplayRefresh(60);
    headless::SetDrawingEnabled(false);
    constexpr int64_t kPressedAt = 505;  // just after the refresh at 500 ms
    headless::At(kPressedAt, [] { headless::PressKey(Keys::Z); });
    int64_t passAt = -1, punchedInPassAt = -1;
    program->onPass = [&] {
        // The robot as the last pass's frame showed it.
        if (punchedInPassAt < 0 && program->bot->state == States::PUNCH01) punchedInPassAt = passAt;
        passAt = headless::NowMs();
        if (headless::NowMs() >= 800) headless::RequestClose();
    };
    program->run();
    // The next refresh after the press is at 516.7 ms: that pass takes the key in, steps and
    // presents the frame with the robot punching.
    EXPECT_EQ(punchedInPassAt, 517);
}

TEST_F(FramePacingTest, ThePauseDrawsOnceAndAgainOnlyWhenTheWindowChanges) {
    for (FramePacing pacing : {FramePacing::DISPLAY, FramePacing::UNPACED}) {
        SCOPED_TRACE(pacing == FramePacing::DISPLAY ? "paced" : "unpaced");
        ChooseFramePacing(pacing);
        GameFixture game;
        game.startInDrillpod();
        headless::At(1000, [] { headless::ChangeWindow(); });
        headless::At(1500, [] { headless::ChangeWindow(); });
        headless::At(2000, [] { headless::PressKey(Keys::P); });
        const int presentsBefore = headless::PresentCount();
        const int64_t looksBefore = headless::PollCount();

        EXPECT_TRUE(program->doPause());

        EXPECT_EQ(headless::PresentCount() - presentsBefore, 3) << "once, then at each change";
        // It still looks at the keyboard once a refresh, so P resumes at once.
        EXPECT_NEAR(static_cast<double>(headless::PollCount() - looksBefore), 120.0, 2.0);
    }
}

TEST_F(FramePacingTest, TheIntroTextOnceUncoveredIsNotDrawnAgain) {
    GameFixture game;
    // Title, then the reveal runs its 10 s and the text stands until a character at 30 s.
    headless::At(100, [] { headless::PressKey(Keys::Z); });
    headless::At(150, [] { headless::ReleaseKey(Keys::Z); });
    int presentsAt20 = -1, presentsAt29 = -1;
    headless::At(20000, [&] { presentsAt20 = headless::PresentCount(); });
    headless::At(25000, [] { headless::ChangeWindow(); });
    headless::At(29000, [&] { presentsAt29 = headless::PresentCount(); });
    headless::At(30000, [] { headless::TypeChar('s'); });
    headless::At(30100, [] { headless::PressKey(Keys::X); });
    playIntro();
    // The title, then one frame for each whole art pixel (two screen pixels) the fader's edge
    // moves, from the top to past the bottom: nothing is drawn twice the same.
    EXPECT_EQ(presentsAt20, 1 + 600 / 2 + 1) << "a frame for each step of the fader";
    EXPECT_EQ(presentsAt29 - presentsAt20, 1) << "drawn again only for the window's change";
    EXPECT_GE(headless::NowMs(), 30100);
}

TEST_F(FramePacingTest, AGameReplaysOnTheLoopItWasRecordedOn) {
    for (FramePacing recordedOn : {FramePacing::DISPLAY, FramePacing::UNPACED}) {
        const bool paced = recordedOn == FramePacing::DISPLAY;
        SCOPED_TRACE(paced ? "recorded paced" : "recorded unpaced");
        ChooseFramePacing(recordedOn);
        std::string text;
        headless::Use();
        headless::SetMsPerPoll(paced ? 0 : 3);
        headless::SetDisplayRefresh(paced ? 60 : 0);
        script(firstFight());
        recordGame(42, [&](std::string_view lines) { text += lines; }, playWholeGame);
        EXPECT_NE(text.find(paced ? "\npacing display\n" : "\npacing unpaced\n"), std::string::npos);

        // Replayed where the player's choice is the other one: the recording's own still wins.
        ChooseFramePacing(paced ? FramePacing::UNPACED : FramePacing::DISPLAY);
        headless::Use();
        const ReplayOutcome o = replayGame(parseRecording(text, "test.qvr"), false, playWholeGame);
        EXPECT_EQ(o.result, ReplayOutcome::Result::AGREED) << o.message;
        EXPECT_GT(o.checksAgreed, 5);
        EXPECT_EQ(ChosenFramePacing(), paced ? FramePacing::UNPACED : FramePacing::DISPLAY)
            << "the player's choice is back afterwards";
    }
}

TEST_F(FramePacingTest, ARecordingOfPacedPlayGrowsByAFewKilobytesASecond) {
    constexpr int64_t kPlayMs = 120 * 1000;
    std::mt19937 rng(777);
    const int pressable[] = {Keys::LEFT, Keys::RIGHT, Keys::UP, Keys::DOWN, Keys::Z, Keys::X, Keys::S};
    bool held[std::size(pressable)] = {};
    // Through the screens before play, then a player busy on the keys, a change every 0.15 s.
    std::vector<KeyAt> keys = {{100, Keys::Z, true}, {150, Keys::Z, false}, {200, Keys::S, true},
                                 {250, Keys::S, false}, {300, Keys::X, true}, {350, Keys::X, false}};
    for (int64_t t = 1000; t < kPlayMs;) {
        t += std::uniform_int_distribution<int>(50, 250)(rng);
        const int i = std::uniform_int_distribution<int>(0, std::size(pressable) - 1)(rng);
        held[i] = !held[i];
        keys.push_back({t, pressable[i], held[i]});
    }
    keys.push_back({kPlayMs, Keys::ESCAPE, true});
    ChooseFramePacing(FramePacing::DISPLAY);
    std::string text;
    headless::Use();
    headless::SetDisplayRefresh(60);
    script(keys);
    recordGame(9, [&](std::string_view lines) { text += lines; }, playWholeGame);

    const double bytesPerSecond = static_cast<double>(text.size()) / (kPlayMs / 1000.0);
    EXPECT_LE(bytesPerSecond, 5000.0);
    std::printf("[ measured ] paced play at 60 Hz: %.0f bytes of recording a second\n", bytesPerSecond);
}

}  // namespace
