// The keyboard and the names of its keys go by whatever settings are installed; without any,
// every key does what it is.

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/settings_hooks.h"

namespace {

// Keyboard keys and their names pass through whichever settings hooks are installed. PunchOnF5
// moves the game's Z onto F5, and each case installs it or nothing, presses a key through the
// headless backend, then checks which game keys read as down. The fixture starts every test on
// headless and uninstalls the hooks afterwards, so no remapping leaks into later tests.
constexpr int kF5 = 116;

// Punch is on F5, so Z does nothing.
class PunchOnF5 : public platform::SettingsHooks {
public:
    // Maps a keyboard key to the game key it stands for, with 0 meaning it reaches the game as
    // nothing: F5 gives Z, Z gives 0, and Left stays Left.
    int GameKeyOf(int key) const override { return key == kF5 ? Keys::Z : key == Keys::Z ? 0 : key; }
    // The reverse mapping, which names the key to press: the game's Z is on F5.
    int KeyFor(int gameKey) const override { return gameKey == Keys::Z ? kF5 : gameKey; }
};

class SettingsHooks : public ::testing::Test {
protected:
    void SetUp() override { headless::Use(); }
    void TearDown() override { platform::InstallSettingsHooks(nullptr); }
};

struct Press {
    const char* what;
    bool punchOnF5;
    int keyboardKey;
    int gameKeyDown;  // 0: none
};

TEST_F(SettingsHooks, AKeyboardKeyReachesTheGameAsTheSettingsSay) {
    PunchOnF5 punchOnF5;
    const Press presses[] = {
        {"no settings: Z punches", false, Keys::Z, Keys::Z},
        {"no settings: F5 is F5", false, kF5, kF5},
        {"punch on F5: F5 punches", true, kF5, Keys::Z},
        {"punch on F5: Z does nothing", true, Keys::Z, 0},
        {"punch on F5: Left still walks left", true, Keys::LEFT, Keys::LEFT},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        headless::Use();
        platform::InstallSettingsHooks(p.punchOnF5 ? &punchOnF5 : nullptr);
        headless::PressKeyboardKey(p.keyboardKey);
        // Exactly the expected game key must read as down and the other watched keys up, so a case
        // expecting 0 wants all three up.
        const int watchedKeys[] = {Keys::Z, kF5, Keys::LEFT};
        for (const int key : watchedKeys)
            EXPECT_EQ(KeyIsDown(key), key == p.gameKeyDown ? 1 : 0) << "key " << key;
    }
}

TEST_F(SettingsHooks, TheGameNamesTheKeyThePlayerPresses) {
    EXPECT_EQ(KeyNameFor(Keys::Z), "Z");
    PunchOnF5 punchOnF5;
    platform::InstallSettingsHooks(&punchOnF5);
    EXPECT_EQ(KeyNameFor(Keys::Z), "F5");
    // P is not remapped, so it keeps its own name.
    EXPECT_EQ(KeyNameFor(Keys::P), "P");
    platform::InstallSettingsHooks(nullptr);
    EXPECT_EQ(KeyNameFor(Keys::Z), "Z");
}

}  // namespace
