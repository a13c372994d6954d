// Pausing play: P or the window losing the keyboard holds the world, its timers and the sound
// until P is pressed again, and everything then carries on exactly where it stopped.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/states.h"
#include "app/globals.h"
#include "app/pause_screen.h"
#include "app/program.h"
#include "app/startup.h"
#include "assets/sfx.h"
#include "effects/messenger.h"
#include "enemies/dummy.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "settings/player_settings.h"
#include "support/game_fixture.h"
#include "support/scripted_game.h"

namespace {

enum class Ask { NONE, KEY, FOCUS };

// Something that runs for a while of game time, started on the first pass of play.
struct Timed {
    std::string what;
    std::function<void(GameFixture&)> begin;
    std::function<bool()> running;
    int64_t askAt;  // ms of the headless clock: the pause is asked for while it runs
};

constexpr int64_t kPauseMs = 7000;

// Plays from the Drillpod until `timed` is over, pausing (or not) at its askAt for kPauseMs;
// returns the headless clock when it was seen to be over, -1 if never.
int64_t endOf(const Timed& timed, Ask ask) {
    GameFixture game;
    headless::SetMsPerPoll(1);
    headless::SetDrawingEnabled(false);
    if (ask != Ask::NONE) {
        headless::At(timed.askAt, [ask] {
            if (ask == Ask::KEY) headless::PressKey(Keys::P);
            else headless::LoseFocus();
        });
        headless::At(timed.askAt + 20, [] { headless::ReleaseKey(Keys::P); });
        headless::At(timed.askAt + kPauseMs, [] { headless::PressKey(Keys::P); });
        headless::At(timed.askAt + kPauseMs + 20, [] { headless::ReleaseKey(Keys::P); });
    }
    headless::At(60000, [] { headless::PressKey(Keys::ESCAPE); });  // a case that never ends fails
    bool begun = false;
    int64_t over = -1;
    program->onPass = [&] {
        if (!begun) {
            begun = true;
            timed.begin(game);
            return;
        }
        if (over < 0 && !timed.running()) {
            over = headless::NowMs();
            headless::PressKey(Keys::ESCAPE);
        }
    };
    program->run();
    program->onPass = nullptr;
    return over;
}

TEST(Pause, EveryTimerCarriesOnWhereItStoppedAcrossAPause) {
    std::shared_ptr<tDummy> droid;
    ChannelPtr channel;
    const Timed cases[] = {
        {"a message on the screen",
         [](GameFixture&) { program->messages->addMessage("Pause me"); },
         [] { return !program->messages->messages[0].empty(); }, 1500},
        {"an actor's state timer",
         [&](GameFixture& game) {
             droid = game.spawnDroidAt(600, 500);
             droid->setStateWait(2500);
         },
         [&] { return droid->state == States::WAIT; }, 1000},
        {"a destroyed droid leaving its wave",
         [&](GameFixture& game) {
             droid = game.spawnDroidAt(600, 500);
             droid->setStateDead(750);
         },
         [&] { return program->list.Contains(droid); }, 400},
        {"the enemies' hold after the robot is rebuilt",
         [&](GameFixture& game) {
             droid = game.spawnDroidAt(600, 500);
             program->setState(gamestates::PLAYER_DIED);
         },
         // asked for once the rebuild is over (about 2.5 s) and the enemies hold still
         [&] { return program->state == gamestates::PLAYER_DIED || droid->state == States::WAIT; }, 4000},
        {"a sound playing, as the music does",
         [&](GameFixture&) { channel = PlayOnChannel(Sfx::sndEmergency, nullptr); },
         [&] { return channel->Playing() != 0; }, 200},
    };
    for (const Timed& timed : cases) {
        SCOPED_TRACE(timed.what);
        const int64_t plain = endOf(timed, Ask::NONE);
        ASSERT_GT(plain, timed.askAt) << "the pause must fall while it runs";
        for (Ask ask : {Ask::KEY, Ask::FOCUS}) {
            SCOPED_TRACE(ask == Ask::KEY ? "paused with P" : "paused by losing focus");
            const int64_t paused = endOf(timed, ask);
            // The pause begins after the pass that saw the request and ends at a frame of the
            // pause screen (60 a second): it may last a frame longer than asked.
            EXPECT_NEAR(paused - plain, kPauseMs, 25);
        }
    }
}

TEST(Pause, ThePausedScreenIsDimmedAndSaysHowToGoOn) {
    GameFixture game;
    headless::SetMsPerPoll(1);
    headless::At(500, [] { headless::PressKey(Keys::P); });
    uint32_t before = 0, during = 0;
    int64_t programTimeAtPause = -1, programTimeLater = -1;
    headless::At(499, [&] { before = headless::Pixel(100, 100); });
    headless::At(1500, [&] {
        during = headless::Pixel(100, 100);
        programTimeAtPause = program->getTime();
    });
    headless::At(2500, [&] {
        programTimeLater = program->getTime();
        headless::PressKey(Keys::ESCAPE);
    });
    program->run();

    EXPECT_EQ(programTimeLater, programTimeAtPause) << "no game time passes while paused";
    auto brightness = [](uint32_t p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF); };
    EXPECT_GT(brightness(before), 0u);
    EXPECT_LT(brightness(during), brightness(before));
    // White letters of "PAUSED" and of the hint lie across the middle of the screen.
    int white = 0;
    for (int y = 200; y < 340; ++y)
        for (int x = 0; x < 800; ++x) white += headless::Pixel(x, y) == 0xFFFFFFFFu;
    EXPECT_GT(white, 500);
    EXPECT_EQ(pauseHint(), "press P to resume, Escape to quit");
}

TEST(Pause, TheHintNamesTheKeysThePlayerPutThePauseAndTheQuitOn) {
    std::vector<platform::SettingsWarning> warnings;
    platform::UseSettings(platform::ParseSettings("key_pause = F5\nkey_quit = Q\n", warnings), "");
    EXPECT_EQ(pauseHint(), "press F5 to resume, Q to quit");
    platform::UseSettings(platform::ParseSettings("key_pause = Space\n", warnings), "");
    EXPECT_EQ(pauseHint(), "press Space to resume, Escape to quit");
    platform::UseSettings(platform::Settings(), "");
}

TEST(Pause, EscapeOrClosingTheWindowQuitsFromThePause) {
    for (bool close : {false, true}) {
        SCOPED_TRACE(close ? "window closed" : "Escape");
        GameFixture game;
        headless::SetMsPerPoll(1);
        headless::At(300, [] { headless::PressKey(Keys::P); });
        headless::At(1300, [close] { close ? headless::RequestClose() : headless::PressKey(Keys::ESCAPE); });
        int passesAfterQuit = 0;
        program->onPass = [&] { passesAfterQuit += headless::NowMs() >= 1300; };
        program->run();
        program->onPass = nullptr;
        EXPECT_EQ(passesAfterQuit, 0);
        EXPECT_GE(headless::NowMs(), 1300);
        EXPECT_LT(headless::NowMs(), 1400);
    }
}

TEST(Pause, KeysPressedWhilePausedMakeNoMoveAndPOnTheScreensBeforeIsNoPause) {
    GameFixture game;
    headless::SetMsPerPoll(1);
    headless::PressKey(Keys::P);  // as if P had ended the systems check
    headless::ReleaseKey(Keys::P);
    headless::At(300, [] { headless::PressKey(Keys::P); });
    // Two quick taps of Right during the pause would set the robot running.
    headless::At(400, [] { headless::PressKey(Keys::RIGHT); });
    headless::At(420, [] { headless::ReleaseKey(Keys::RIGHT); });
    headless::At(440, [] { headless::PressKey(Keys::RIGHT); });
    headless::At(460, [] { headless::ReleaseKey(Keys::RIGHT); });
    headless::At(500, [] { headless::PressKey(Keys::P); });
    headless::At(520, [] { headless::ReleaseKey(Keys::P); });
    int64_t firstPassTime = -1;
    int runningPasses = 0;
    program->onPass = [&] {
        if (firstPassTime < 0) firstPassTime = program->getTime();
        if (headless::NowMs() > 500) runningPasses += program->bot->state == States::RUNNING;
        if (headless::NowMs() > 800) headless::PressKey(Keys::ESCAPE);
    };
    program->run();
    program->onPass = nullptr;
    EXPECT_EQ(runningPasses, 0);
    // The pause at 300 held the clock for 200 ms; the P hit before play none.
    EXPECT_NEAR(program->getTime(), headless::NowMs() - 200, 5);
}

std::vector<KeyAt> fightWithPauses() {
    std::vector<KeyAt> keys = firstFight();
    keys.push_back({3000, Keys::P, true});
    keys.push_back({3050, Keys::P, false});
    keys.push_back({5000, Keys::P, true});
    keys.push_back({5050, Keys::P, false});
    keys.push_back({9000, Keys::P, true});
    keys.push_back({9030, Keys::P, false});
    keys.push_back({9100, Keys::LEFT, true});   // pressed while paused: no move
    keys.push_back({9150, Keys::LEFT, false});
    keys.push_back({10000, Keys::P, true});
    keys.push_back({10030, Keys::P, false});
    return keys;
}

TEST(Pause, AGameWithPausesReplaysExactly) {
    std::string text;
    std::vector<KeyAt> script = fightWithPauses();
    useQuietHeadless();
    headless::SetMsPerPoll(2);
    for (const KeyAt& k : script)
        headless::At(k.ms, [k] { k.down ? headless::PressKey(k.key) : headless::ReleaseKey(k.key); });
    // The window loses the keyboard in the middle of the fight; P brings the game back.
    headless::At(12000, [] { headless::LoseFocus(); });
    headless::At(12500, [] { headless::PressKey(Keys::P); });
    headless::At(12550, [] { headless::ReleaseKey(Keys::P); });
    recordGame(42, [&](std::string_view lines) { text += lines; }, [] { return startGame(); });
    ASSERT_NE(text.find(" focus-lost\n"), std::string::npos);
    ASSERT_NE(text.find(" down 80\n"), std::string::npos);

    const ReplayOutcome outcome = replayText(text);
    EXPECT_EQ(outcome.result, ReplayOutcome::Result::AGREED) << outcome.message;
}

}  // namespace
