// The game starts and plays whatever the player's settings file holds, on the keys it binds,
// and a game in which the player changed nothing leaves the file (or its absence) as it was.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <unistd.h>

#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/startup.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/window/window_choice.h"
#include "player/battlebot.h"
#include "settings/player_settings.h"
#include "support/files.h"

namespace fs = std::filesystem;

namespace {

class SettingsStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        config = fs::temp_directory_path() / ("qv-config-" + std::to_string(::getpid()));
        fs::remove_all(config);
        fs::create_directories(config);
        const char* xdg = std::getenv("XDG_CONFIG_HOME");
        if (xdg) oldXdg = xdg;
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    void TearDown() override {
        if (oldXdg) ::setenv("XDG_CONFIG_HOME", oldXdg->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        platform::UseSettings(platform::Settings(), "");
        platform::ChosenWindow() = {};
        if (program) program->list.Clear();
        program.reset();
        fs::remove_all(config);
    }

    fs::path file() const { return config / "quendravox" / "settings"; }

    // Keyboard keys, as a player presses them, through the title, the intro and the systems
    // check, then the punch key in play; the quit key after. What the robot did is kept.
    int play(int punchKey, int quitKey) {
        headless::Use();
        headless::SetMsPerPoll(1);
        headless::SetDrawingEnabled(false);
        gameCompleted = 0;
        auto tapAt = [](int64_t atMs, int key) {
            headless::At(atMs, [key] { headless::PressKeyboardKey(key); });
            headless::At(atMs + 50, [key] { headless::ReleaseKeyboardKey(key); });
        };
        tapAt(100, 'M');  // title
        tapAt(200, 'M');  // intro text
        tapAt(300, 'M');  // systems check
        tapAt(1000, punchKey);
        headless::At(1100, [this] { stateAfterPunch = program->bot ? program->bot->state : -1; });
        tapAt(2000, quitKey);
        headless::At(8000, [] { headless::RequestClose(); });  // a quit key that did nothing
        const int status = startGame();
        endedAt = headless::NowMs();
        return status;
    }

    fs::path config;
    std::optional<std::string> oldXdg;
    int stateAfterPunch = -1;
    int64_t endedAt = 0;
};

TEST_F(SettingsStartTest, TheGameStartsAndPlaysWithEveryKindOfFile) {
    struct Case {
        std::string what;
        std::optional<std::string> text;  // none: no file at all
        int warnings;
        int punchKey, quitKey;
    };
    const Case cases[] = {
        {"no file", std::nullopt, 0, 'Z', 27},
        {"empty file", "", 0, 'Z', 27},
        {"the player's keys", "key_punch = A\nkey_quit = Q\nmusic_volume = 20\n", 0, 'A', 'Q'},
        {"every line wrong", "fullscreen maybe\nwindow_scale = 0\nmusic_volume = 300\nkey_punch = Banana\n"
                             "key_quit = Z\nspeed = 11\n= 3\n",
         7, 'Z', 27},
        {"a binary file", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 3, 'Z', 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(config / "quendravox");
        if (c.text) {
            fs::create_directories(file().parent_path());
            std::ofstream(file(), std::ios::binary) << *c.text;
        }
        ::testing::internal::CaptureStderr();
        UsePlayerSettings();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.warnings) << said;

        EXPECT_EQ(play(c.punchKey, c.quitKey), 0);
        EXPECT_EQ(stateAfterPunch, States::PUNCH01);
        EXPECT_LT(endedAt, 3000) << "the quit key ended the game";
        if (c.text) {
            EXPECT_EQ(readFile(file()), *c.text) << "the file is as it was";
        } else {
            EXPECT_FALSE(fs::exists(config / "quendravox")) << "nothing was written";
        }
    }
}

TEST_F(SettingsStartTest, AnActionsOldKeyNoLongerDoesIt) {
    fs::create_directories(file().parent_path());
    std::ofstream(file()) << "key_punch = A\n";
    UsePlayerSettings();
    play('Z', 27);
    EXPECT_EQ(stateAfterPunch, States::IDLE);
}

}  // namespace
