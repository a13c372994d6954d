// SIGTERM, SIGINT and SIGHUP end the game with status 0 from every screen, within a few
// milliseconds of game time. Each case runs in a child process on the headless backend (the
// handlers and the stop request stay for good), with the signal raised at a chosen moment of
// virtual time; the child says on stderr how the screen ended.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/sequences.h"
#include "app/startup.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace {

constexpr int64_t kPromptMs = 50;  // game time a screen may go on after the signal

struct Case {
    const char* name;
    int signal;
    int64_t afterMs;                 // from the start of the screen to the signal
    std::function<void()> keys;      // what the player does before the signal
    std::function<int()> screen;     // runs the screen; returns the program's exit status
    bool musicExpected;              // the game had reached play when it ended
};

bool musicStarted() {
    for (const auto& start : headless::SoundLog())
        if (start.name == "Music/gameboyRocker.ogg") return true;
    return false;
}

[[noreturn]] void runAndReport(const Case& c) {
    headless::SetMsPerPoll(1);
    headless::SetDrawingEnabled(false);  // nothing here looks at the picture
    InstallStopSignals();
    const int64_t signalAt = headless::NowMs() + c.afterMs;
    if (c.keys) c.keys();
    headless::At(signalAt, [&c] { std::raise(c.signal); });
    const int status = c.screen();
    const int64_t late = headless::NowMs() - signalAt;
    if (late >= 0 && late <= kPromptMs)
        std::fprintf(stderr, "status %d, prompt, music %s", status, musicStarted() ? "on" : "off");
    else
        std::fprintf(stderr, "status %d, ended %lld ms after the signal", status, static_cast<long long>(late));
    std::_Exit(0);
}

void expectPromptEnd(const Case& c) {
    const std::string expected = std::string("status 0, prompt, music ") + (c.musicExpected ? "on" : "off");
    EXPECT_EXIT(runAndReport(c), ::testing::ExitedWithCode(0), expected) << c.name;
}

int whole() { return startGame(); }

void pressAt(int64_t ms, int key) {
    headless::At(headless::NowMs() + ms, [key] { headless::PressKey(key); });
}

void intoPlay() {
    pressAt(100, Keys::Z);  // title
    pressAt(200, Keys::S);  // intro text
    pressAt(300, Keys::X);  // systems check
}

}  // namespace

TEST(StopSignalDeathTest, TheWholeProgramEndsWithStatusZeroOnTheTitleAndInPlay) {
    headless::Use();
    expectPromptEnd({"title", SIGTERM, 50, nullptr, whole, false});
    expectPromptEnd({"play", SIGHUP, 700, intoPlay, whole, true});
}

TEST(StopSignalDeathTest, EveryWaitingScreenEndsPromptly) {
    GameFixture game;
    game.startInDrillpod();
    auto intro = [] { playIntro(); return 0; };
    auto rebuild = [] {
        program->setState(gamestates::PLAYER_DIED);
        program->doStatePlayerDied();
        return 0;
    };
    auto ending = [] { playEnding(); return 0; };
    const Case cases[] = {
        {"intro text", SIGINT, 300, [] { pressAt(100, Keys::Z); }, intro, false},
        {"systems check", SIGTERM, 400, [] { pressAt(100, Keys::Z); pressAt(200, Keys::S); }, intro, false},
        {"rebuild, fading in", SIGHUP, 300, nullptr, rebuild, false},
        {"rebuild, the pause", SIGINT, 1300, nullptr, rebuild, false},
        {"rebuild, fading out", SIGTERM, 2100, nullptr, rebuild, false},
        {"ending, the reveal", SIGINT, 500, nullptr, ending, false},
        {"ending, the robots line", SIGHUP, 400, [] { pressAt(100, Keys::S); }, ending, false},
    };
    for (const Case& c : cases) expectPromptEnd(c);
}
