// Settings kept as one text (a web page keeps them in the browser's local storage): read by the
// settings file's own rules, warnings naming the place and the line, and each change the player
// makes in the game written back into the text with every other line kept.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "settings/player_settings.h"
#include "settings/stored_settings.h"

using platform::Settings;

namespace {

// One kept text, as the browser keeps one item; counts the writes and may refuse them.
struct FakeStorage {
    std::string text;
    int writes = 0;
    bool full = false;  // the browser's quota reached: nothing more is kept
    platform::TextStore Store() {
        return {[this] { return text; }, [this](const std::string& written) {
                    ++writes;
                    if (full) return false;
                    text = written;
                    return true;
                }};
    }
};

std::string Said(std::FILE* file) {
    std::rewind(file);
    std::string said;
    for (int c; (c = std::fgetc(file)) != EOF;) said += static_cast<char>(c);
    return said;
}

class StoredSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { platform::UseSettings(Settings(), ""); }
};

}  // namespace

TEST_F(StoredSettingsTest, TheKeptTextIsReadByTheFilesRulesAndEachWarningNamesThePlaceAndLine) {
    FakeStorage storage;
    storage.text = "# mine\nkey_punch = A\nwindow_scale = 9\nmusic_volume=40\nkey_jump = A\n";
    std::FILE* warnings = std::tmpfile();
    const Settings settings = platform::UseStoredSettings(storage.Store(), "local storage", warnings);

    EXPECT_EQ(settings.musicVolume, 40);
    EXPECT_EQ(settings.windowScale, 2) << "a bad value keeps the default";
    EXPECT_EQ(platform::ActiveSettings().musicVolume, 40) << "not made this run's settings";
    EXPECT_EQ(platform::GameKeyOf('A'), Keys::Z) << "A punches";
    EXPECT_EQ(platform::GameKeyOf(Keys::S), Keys::S) << "jump stays where it was: A was taken";
    const std::string said = Said(warnings);
    EXPECT_NE(said.find("local storage:3: window_scale"), std::string::npos) << said;
    EXPECT_NE(said.find("local storage:5: A already does punch"), std::string::npos) << said;
    EXPECT_EQ(storage.writes, 0) << "reading wrote";
}

TEST_F(StoredSettingsTest, AChangeRewritesItsOwnLineInTheTextAsItStandsThen) {
    FakeStorage storage;
    storage.text = "# mine\nwindow_scale = 3\n";
    platform::UseStoredSettings(storage.Store(), "local storage", std::tmpfile());
    platform::RememberWindowScale(3);
    EXPECT_EQ(storage.writes, 0) << "the same as before is no change";

    storage.text += "key_punch = A\n";  // another page of the game changed the text meanwhile
    platform::RememberWindowScale(4);
    EXPECT_EQ(storage.text, "# mine\nwindow_scale = 4\nkey_punch = A\n");
    platform::RememberFullscreen(true);
    EXPECT_EQ(storage.text, "# mine\nwindow_scale = 4\nkey_punch = A\nfullscreen = yes\n");
}

TEST_F(StoredSettingsTest, NothingKeptIsTheDefaultsAndARefusedWriteStillChangesThisRun) {
    FakeStorage storage;
    std::FILE* warnings = std::tmpfile();
    const Settings settings = platform::UseStoredSettings(storage.Store(), "local storage", warnings);
    EXPECT_EQ(settings.windowScale, Settings().windowScale);
    EXPECT_EQ(settings.keys, Settings().keys);
    EXPECT_TRUE(Said(warnings).empty());

    platform::RememberFullscreen(true);
    EXPECT_EQ(storage.text, "fullscreen = yes\n");
    storage.full = true;
    platform::RememberWindowScale(5);
    EXPECT_EQ(storage.writes, 2);
    EXPECT_EQ(storage.text, "fullscreen = yes\n");
    EXPECT_EQ(platform::ActiveSettings().windowScale, 5);
}
