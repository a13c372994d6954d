// The looped demo on the headless backend, in virtual time: after every won game's ending a new
// game begins from the title, in the state a freshly started program's game has, until the
// window is closed or Escape is pressed. The games start in the Monolith, so each is one boss
// fight between a title and an ending.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/startup.h"
#include "assets/sfx.h"
#include "autopilot/demo.h"
#include "effects/shake.h"
#include "options/command_line.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "world/exit_finder.h"
#include "world/room.h"

namespace {

constexpr int kStepMs = 20;  // each look at the system moves the clock on by this much
constexpr std::size_t kMostGames = 4;

// What a game held as its title came up (after the reset, before the autopilot), and where its
// play began.
struct GameStart {
    const tProgram* program = nullptr;
    const tInput* input = nullptr;
    const TChannel* music = nullptr;
    int robotsUsed = -1;
    int gameCompleted = -1;
    int32_t exitFinderTimer = -1;
    int32_t deltaLastTime = -1;
    float shakeMagnitude = -1, shakeEndTime = -1;
    int64_t titleAtMs = -1;
    std::string firstRoom;   // the room of play's first pass
    float firstX = -1;
    std::vector<uint32_t> title;  // the title's picture
};

StartPoint monolith() { return parseCommandLine({"--start-room", "monolith"}).start; }

int soundsStarted(const std::string& name) {
    int count = 0;
    for (const auto& start : headless::SoundLog()) count += start.name == name;
    return count;
}

class DemoLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Use();
        headless::SetMsPerPoll(kStepMs);
        headless::SetDrawingEnabled(false);        // only the titles are drawn (playDemo)
        headless::SetSoundDecodingEnabled(false);  // nor listens
    }
    void TearDown() override {
        if (program) program->list.Clear();
        program.reset();
    }

    // The demo's games on `games`; `atTitle(n)` runs as game n (from 1) shows its title.
    int playDemo(Games games, const std::function<void(int)>& atTitle = {}) {
        const std::function<void()> demoAtTheKeys = autopilot::autopilotAtTheKeys(kStepMs);
        return startGameAt(
            monolith(),
            [&] {
                GameStart seen;
                seen.program = program.get();
                seen.input = input.get();
                seen.music = Sfx::musicChannel.get();
                seen.robotsUsed = robotsUsed;
                seen.gameCompleted = gameCompleted;
                seen.exitFinderTimer = tExitFinder::exitFinderTimer;
                seen.deltaLastTime = Delta::lastTime;
                seen.shakeMagnitude = tShake::magnitude;
                seen.shakeEndTime = tShake::endTime;
                seen.titleAtMs = headless::NowMs();
                starts.push_back(seen);
                // Only the title is drawn: it shows long before the autopilot's first key.
                headless::SetDrawingEnabled(true);
                headless::At(headless::NowMs() + 500, [this, game = starts.size() - 1] {
                    starts[game].title = headless::Framebuffer();
                    headless::SetDrawingEnabled(false);
                });
                demoAtTheKeys();
                program->onPass = [pilot = program->onPass, this, game = starts.size() - 1] {
                    if (starts[game].firstRoom.empty()) {
                        starts[game].firstRoom = program->room->name;
                        starts[game].firstX = program->bot->x;
                    }
                    if (gameCompleted == 1 && !won) {
                        won = true;
                        if (onWin) onWin();
                    }
                    pilot();
                };
                won = false;
                if (atTitle) atTitle(static_cast<int>(starts.size()));
                if (starts.size() > kMostGames) headless::RequestClose();  // a loop that would not stop
            },
            games);
    }

    std::vector<GameStart> starts;
    bool won = false;
    std::function<void()> onWin;  // the first pass that sees the game won
};

TEST_F(DemoLoopTest, AfterEachEndingANewGameBeginsFromTheTitleAsAFreshProgramsGameDoes) {
    // The first game loses two robots on paper, so that the count's reset shows.
    const int status = playDemo(Games::UNTIL_STOPPED, [](int game) {
        if (game == 1) robotsUsed = 3;
        if (game == 3) headless::At(headless::NowMs() + 1000, [] { headless::RequestClose(); });
    });

    EXPECT_EQ(status, 0);
    ASSERT_EQ(starts.size(), 3u) << "two games won and seen through, the third stopped at its title";
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        const GameStart& s = starts[i];
        EXPECT_EQ(s.robotsUsed, 1);
        EXPECT_EQ(s.gameCompleted, 0);
        EXPECT_EQ(s.exitFinderTimer, 0);
        EXPECT_EQ(s.deltaLastTime, 0);
        EXPECT_EQ(s.shakeMagnitude, 0);
        EXPECT_EQ(s.shakeEndTime, 0);
        EXPECT_TRUE(s.title == starts[0].title) << "the title looks other than the first game's";
        if (i == 2) continue;  // never played
        EXPECT_EQ(s.firstRoom, "Monolith");
        EXPECT_FLOAT_EQ(s.firstX, monolith().x);
        if (i == 0) continue;
        EXPECT_NE(s.program, starts[i - 1].program);
        EXPECT_NE(s.input, starts[i - 1].input);
        EXPECT_NE(s.music, starts[i - 1].music);
        EXPECT_GT(s.titleAtMs, starts[i - 1].titleAtMs + 30000) << "a title, an intro, a boss fight and an ending between";
    }
    const auto lit = std::count_if(starts[0].title.begin(), starts[0].title.end(),
                                   [](uint32_t pixel) { return (pixel & 0xFFFFFF) != 0; });
    EXPECT_GT(lit, 10000) << "the first title was drawn";
    EXPECT_EQ(soundsStarted("Music/titleJingle.ogg"), 3);
    EXPECT_EQ(soundsStarted("Music/gameboyRocker.ogg"), 2);
    EXPECT_EQ(soundsStarted("Music/bossExplosion.ogg"), 2) << "each game played its boss fight to the end";
}

TEST_F(DemoLoopTest, WithoutTheLoopTheDemoEndsAfterItsEnding) {
    EXPECT_EQ(playDemo(Games::ONE), 0);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(gameCompleted, 1);
    EXPECT_EQ(soundsStarted("Music/titleJingle.ogg"), 1);
}

TEST_F(DemoLoopTest, EscapeOnAnyScreenOfTheEndingEndsTheLoopOnceTheEndingIsThrough) {
    // The autopilot reads the end message from the win on and leaves the robots line 14 s in.
    struct Case { const char* screen; int64_t afterWinMs; };
    const Case cases[] = {
        {"the end message, uncovering", 3000},
        {"the end message, uncovered", 10800},
        {"the robots line", 12500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        SetUp();
        starts.clear();
        onWin = [&c] {
            const int64_t at = headless::NowMs() + c.afterWinMs;
            headless::At(at, [] { headless::PressKey(Keys::ESCAPE); });
            headless::At(at + 100, [] { headless::ReleaseKey(Keys::ESCAPE); });
        };
        EXPECT_EQ(playDemo(Games::UNTIL_STOPPED), 0);
        EXPECT_EQ(starts.size(), 1u) << "a new game began after Escape";
        EXPECT_EQ(gameCompleted, 1);
    }
}

TEST_F(DemoLoopTest, ClosingTheWindowInPlayEndsTheLoop) {
    onWin = nullptr;
    const int status = playDemo(Games::UNTIL_STOPPED, [](int game) {
        if (game == 2) headless::At(headless::NowMs() + 20000, [] { headless::RequestClose(); });
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_EQ(gameCompleted, 0) << "the second game was still being played";
    EXPECT_EQ(soundsStarted("Music/gameboyRocker.ogg"), 2);
}

}  // namespace
