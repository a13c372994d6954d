// The screens before play as a player's keyboard reaches them: the quit key ends the game from
// each, and the window's own keys and a modifier by itself move none of them on.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/screen_keys.h"
#include "app/sequences.h"
#include "app/start_point.h"
#include "settings/player_settings.h"
#include "settings/settings.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"

namespace {

constexpr int kSpace = 32, kEnter = 13, kShift = 16, kCtrl = 17, kAlt = 18, kF11 = 122;

void keyboardTap(int64_t atMs, std::vector<int> keys) {
    headless::At(atMs, [keys] {
        for (int key : keys) headless::PressKeyboardKey(key);
    });
    headless::At(atMs + 50, [keys] {
        for (auto key = keys.rbegin(); key != keys.rend(); ++key) headless::ReleaseKeyboardKey(*key);
    });
}

}  // namespace

TEST(ScreenKeys, EscapeQuitsAndWindowKeysAndModifiersMoveNoScreenOn) {
    struct Press {
        const char* name;
        std::vector<int> keys;
        bool quits;
        int fullscreenSwitches;
    };
    const Press presses[] = {
        {"Escape", {Keys::ESCAPE}, true, 0}, {"Alt+Enter", {kAlt, kEnter}, false, 1}, {"F11", {kF11}, false, 1},
        {"Shift alone", {kShift}, false, 0}, {"Ctrl alone", {kCtrl}, false, 0},     {"Alt alone", {kAlt}, false, 0},
    };
    const char* screens[] = {"title", "intro", "systems check"};
    for (const Press& press : presses)
        for (int screen = 0; screen < 3; ++screen) {
            SCOPED_TRACE(std::string(press.name) + " on the " + screens[screen]);
            GameFixture game;
            // Space moves every screen on, the intro's too (it types a character); the key
            // tried comes half a second after the screen tried is up.
            for (int n = 1; n <= 3; ++n) keyboardTap(1000 * n, {kSpace});
            const int64_t triedAt = 1000 * screen + 500;
            keyboardTap(triedAt, press.keys);

            const bool play = playIntro();

            EXPECT_EQ(play, !press.quits);
            EXPECT_EQ(headless::NowMs(), press.quits ? triedAt : 3000) << "when the screens ended";
            EXPECT_EQ(headless::FullscreenSwitches(), press.fullscreenSwitches);
        }
}

TEST(ScreenKeys, KeysHitInTheSameLookAsAModifierOrTheQuitKey) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool plays;
        int64_t endsAt;
    };
    for (const Case& c : {Case{"Shift+Z moves the title on", {kShift, 'Z'}, true, 3000},
                          Case{"Z with Escape quits", {'Z', Keys::ESCAPE}, false, 500},
                          Case{"Escape with Ctrl quits", {kCtrl, Keys::ESCAPE}, false, 500}}) {
        SCOPED_TRACE(c.name);
        GameFixture game;
        keyboardTap(500, c.keys);  // one look takes them all in
        for (int n = 2; n <= 3; ++n) keyboardTap(1000 * n, {kSpace});
        EXPECT_EQ(playIntro(), c.plays);
        EXPECT_EQ(headless::NowMs(), c.endsAt);
    }
}

TEST(ScreenKeys, TheReboundQuitKeyQuitsTheTitle) {
    GameFixture game;
    std::vector<platform::SettingsWarning> warnings;
    platform::UseSettings(platform::ParseSettings("key_quit = Q\n", warnings), "");
    keyboardTap(500, {Keys::ESCAPE});  // no longer the quit key: it moves the title on
    keyboardTap(1000, {'Q'});
    const bool play = playIntro();
    platform::UseSettings(platform::Settings(), "");
    EXPECT_FALSE(play);
    EXPECT_EQ(headless::NowMs(), 1000);
}

TEST(ScreenKeys, EscapeDuringTheRebuildEndsPlayRightAfterIt) {
    GameFixture game;
    headless::SetMsPerPoll(5);
    int64_t diedAt = -1;
    int passesAfterRebuild = 0;
    program->onPass = [&] {
        if (diedAt >= 0 && program->state == gamestates::NORMAL) ++passesAfterRebuild;
        if (diedAt >= 0 && headless::NowMs() > diedAt + 10000) headless::RequestClose();  // Escape was lost
        if (program->state == gamestates::PLAYER_DIED && diedAt < 0) {
            diedAt = headless::NowMs();
            // Well inside the rebuild screen's fade-in (about 0.83 s).
            headless::At(diedAt + 300, [] { headless::PressKey(Keys::ESCAPE); });
            headless::At(diedAt + 350, [] { headless::ReleaseKey(Keys::ESCAPE); });
        }
    };
    // The robot falls at the Monolith.
    headless::At(200, [] { program->bot->setStateDead(0); });

    program->run(StartPoint{Constants::ROOM_MONOLITH, 30, 500});  // where a player arrives
    program->onPass = nullptr;

    ASSERT_GE(diedAt, 0) << "the robot died";
    EXPECT_EQ(robotsUsed, 2) << "the rebuild ran to its end: a new robot was dropped in";
    EXPECT_EQ(passesAfterRebuild, 0) << "no pass of play after the rebuild";
    EXPECT_LT(headless::NowMs() - diedAt, 3000) << "fade in, the second's pause, fade out";
}
