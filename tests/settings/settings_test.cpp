// The player's settings file: what each line means, what a line the game does not understand
// does (one warning naming the line, that setting stays as the lines before it left it, the game
// still starts), where the file lives, and that it is written only when the player changes
// something in the game.

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_data.h"
#include "platform/input/key_names.h"
#include "settings/player_settings.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/files.h"

namespace fs = std::filesystem;
using platform::Settings;
using platform::SettingsWarning;

namespace {

// A folder of its own for each test, gone afterwards; the settings in use go back to the defaults.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named for the process and the test, so no two tests share one.
        dir = fs::temp_directory_path() / ("qv-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Back to the defaults with no path, so a later test never writes into this folder.
        platform::UseSettings(Settings(), "");
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST(SettingsText, EverySettingIsReadWithCommentsAndSpacesAnywhere) {
    // Spaces before a name and around the '=', a trailing comment, a blank line, a comment line
    // and a CRLF on the last line must all read without a warning.
    const std::string text =
        "# the player's own\n"
        "\n"
        "fullscreen = yes\n"
        "  window_scale=3   # a bigger window\n"
        "music_volume = 40\n"
        "effects_volume = 0\n"
        "frame_pacing = unpaced\n"
        "flashes = reduced\n"
        "screen_shake = off\n"
        "key_left = A\n"
        "key_right = d\n"
        "key_up = W\n"
        "key_down = s\n"  // S is free: jump moves away from it below
        "key_punch = J\n"
        "key_jump = Space\n"
        "key_block = k\n"
        "key_pause = F5\n"
        "key_quit = q\r\n";
    std::vector<SettingsWarning> warnings;
    const Settings settings = platform::ParseSettings(text, warnings);
    // front() is reached only when the check fails, and then the vector is not empty.
    EXPECT_TRUE(warnings.empty()) << warnings.front().line << ": " << warnings.front().message;
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_EQ(settings.windowScale, 3);
    EXPECT_EQ(settings.musicVolume, 40);
    EXPECT_EQ(settings.effectsVolume, 0);
    EXPECT_EQ(settings.framePacing, FramePacing::UNPACED);
    EXPECT_TRUE(settings.reducedFlashes);
    EXPECT_FALSE(settings.screenShake);
    EXPECT_EQ(settings.KeyFor(Keys::LEFT), 'A');
    // A lower-case letter reads as its capital.
    EXPECT_EQ(settings.KeyFor(Keys::RIGHT), 'D');
    EXPECT_EQ(settings.KeyFor(Keys::UP), 'W');
    EXPECT_EQ(settings.KeyFor(Keys::DOWN), 'S');
    // KeyFor takes an action's game key: Z is punch, S jump, X block, P pause and Escape quit,
    // which the text binds to J, Space, K, F5 and Q.
    EXPECT_EQ(settings.KeyFor(Keys::Z), 'J');
    EXPECT_EQ(settings.KeyFor(Keys::S), 32);
    EXPECT_EQ(settings.KeyFor(Keys::X), 'K');
    EXPECT_EQ(settings.KeyFor(Keys::P), 116);
    EXPECT_EQ(settings.KeyFor(Keys::ESCAPE), 'Q');
}

TEST(SettingsText, AnEmptyFileMeansThe800x600WindowAndTheGamesOwnKeys) {
    std::vector<SettingsWarning> warnings;
    const Settings settings = platform::ParseSettings("", warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(settings.fullscreen);
    // Scale 2 is the 800x600 window of the test's name.
    EXPECT_EQ(settings.windowScale, 2);
    EXPECT_EQ(settings.musicVolume, 100);
    EXPECT_EQ(settings.effectsVolume, 100);
    EXPECT_EQ(settings.framePacing, FramePacing::DISPLAY);
    EXPECT_FALSE(settings.reducedFlashes) << "the boss's white-out flashes, as it always has";
    EXPECT_TRUE(settings.screenShake);
    // With no lines, every bindable action stays on its own game key.
    for (const platform::BindableAction& action : platform::kBindableActions)
        EXPECT_EQ(settings.KeyFor(action.gameKey), action.gameKey) << action.setting;
}

TEST(SettingsText, FlashesAndShakeForLightSensitiveEyes) {
    struct Case {
        std::string text;
        bool reducedFlashes, screenShake;
    };
    const Case cases[] = {
        {"flashes = full\n", false, true},
        {"flashes = reduced\n", true, true},
        {"screen_shake = off\n", false, false},
        {"screen_shake = no\n", false, false},
        {"screen_shake = on\n", false, true},
        {"flashes = reduced\nscreen_shake = off\nflashes = full\nscreen_shake = yes\n", false, true},
    };
    for (const Case& c : cases) {
        std::vector<SettingsWarning> warnings;
        const Settings settings = platform::ParseSettings(c.text, warnings);
        EXPECT_TRUE(warnings.empty()) << c.text;
        EXPECT_EQ(settings.reducedFlashes, c.reducedFlashes) << c.text;
        EXPECT_EQ(settings.screenShake, c.screenShake) << c.text;
    }
}

TEST(SettingsText, ALineNotUnderstoodWarnsOnceWithItsLineAndChangesNothing) {
    struct Case {
        std::string what, line, mentions;
    };
    const Case cases[] = {
        {"no equals sign", "fullscreen yes", "name = value"},
        {"no name", "= 3", "without the name"},
        {"unknown name", "volume = 50", "\"volume\""},
        {"switch not yes or no", "fullscreen = maybe", "\"maybe\""},
        {"empty value", "fullscreen =", "yes or no"},
        {"scale not a number", "window_scale = big", "\"big\""},
        {"scale too small", "window_scale = 0", "1 to 8"},
        {"scale too large", "window_scale = 9", "1 to 8"},
        {"scale with trailing junk", "window_scale = 3x", "\"3x\""},
        {"volume below 0", "music_volume = -1", "0 to 100"},
        {"volume above 100", "effects_volume = 101", "0 to 100"},
        {"volume not whole", "music_volume = 50.5", "\"50.5\""},
        {"pacing not display or unpaced", "frame_pacing = vsync", "display or unpaced"},
        {"pacing in capitals", "frame_pacing = Unpaced", "\"Unpaced\""},
        {"flashes neither full nor reduced", "flashes = none", "full or reduced"},
        {"flashes as a switch", "flashes = off", "\"off\""},
        {"shake not a switch", "screen_shake = gentle", "on or off"},
        {"unknown key name", "key_punch = Banana", "\"Banana\""},
        {"two letters are no key", "key_jump = ZZ", "\"ZZ\""},
        {"no key at all", "key_block =", "no key"},
        {"key already taken", "key_punch = Left", "walk left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The setting is first set well, and the wrong line must not undo that.
        const std::string text = "window_scale = 4\nmusic_volume = 30\neffects_volume = 30\nfullscreen = yes\n"
                                 "frame_pacing = unpaced\nkey_punch = A\nkey_jump = B\nkey_block = C\n"
                                 "flashes = reduced\nscreen_shake = off\n"
                                 "# the next line is wrong\n" +
                                 c.line + "\n";
        std::vector<SettingsWarning> warnings;
        const Settings settings = platform::ParseSettings(text, warnings);
        // Exactly one warning per wrong line, and it carries that line's number.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].line, 12);
        EXPECT_NE(warnings[0].message.find(c.mentions), std::string::npos) << warnings[0].message;
        // Every message says the line is ignored, as well as the words that case expects, such as
        // the range or the action that holds the key.
        EXPECT_NE(warnings[0].message.find("the line is ignored"), std::string::npos) << warnings[0].message;

        // Each value the first 10 lines set survives the wrong line.
        EXPECT_EQ(settings.windowScale, 4);
        EXPECT_EQ(settings.musicVolume, 30);
        EXPECT_EQ(settings.effectsVolume, 30);
        EXPECT_TRUE(settings.fullscreen);
        EXPECT_EQ(settings.framePacing, FramePacing::UNPACED);
        EXPECT_TRUE(settings.reducedFlashes);
        EXPECT_FALSE(settings.screenShake);
        EXPECT_EQ(settings.KeyFor(Keys::Z), 'A');
        EXPECT_EQ(settings.KeyFor(Keys::S), 'B');
        EXPECT_EQ(settings.KeyFor(Keys::X), 'C');
        // Walk left is bound by no line, so it stays on its own key.
        EXPECT_EQ(settings.KeyFor(Keys::LEFT), Keys::LEFT);
    }
}

TEST(SettingsText, NoTwoActionsEverShareAKey) {
    struct Case {
        std::string what, text;
        int punch, jump;
        std::vector<int> warnedLines;
    };
    // Refusals come once every line is read. A line that wants a key already held loses, and its
    // action goes back to the key the earlier lines left it, which may push another action off in
    // turn.
    const Case cases[] = {
        // Swapping two keys is fine: each line takes a key the other one leaves.
        {"swapped", "key_punch = S\nkey_jump = Z\n", 'S', 'Z', {}},
        {"onto a key another action keeps", "key_punch = S\n", Keys::Z, Keys::S, {1}},
        {"two lines onto one key: the later goes back", "key_punch = Q\nkey_jump = Q\n", 'Q', Keys::S, {2}},
        // Back at its default, punch takes Z from block, which then goes back too.
        {"a chain of defaults", "key_jump = Q\nkey_block = Z\nkey_punch = Q\n", Keys::Z, 'Q', {2, 3}},
        // A refused binding leaves the key the earlier line gave.
        {"back to the earlier line", "key_punch = A\nkey_punch = S\n", 'A', Keys::S, {2}},
        {"back through two refusals", "key_punch = A\nkey_jump = Q\nkey_punch = Q\nkey_punch = Left\n", 'A', 'Q',
         {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SettingsWarning> warnings;
        const Settings settings = platform::ParseSettings(c.text, warnings);
        EXPECT_EQ(settings.KeyFor(Keys::Z), c.punch);
        EXPECT_EQ(settings.KeyFor(Keys::S), c.jump);
        std::vector<int> lines;
        for (const SettingsWarning& warning : warnings) lines.push_back(warning.line);
        EXPECT_EQ(lines, c.warnedLines);
        // Whatever the case, every pair of actions ends on different keys.
        for (std::size_t a = 0; a < settings.keys.size(); ++a)
            for (std::size_t b = a + 1; b < settings.keys.size(); ++b) EXPECT_NE(settings.keys[a], settings.keys[b]);
    }
}

TEST(SettingsText, WarningsComeInTheOrderOfTheirLines) {
    // Line 2 is refused only once every line is read (its key is taken by line 1).
    std::vector<SettingsWarning> warnings;
    platform::ParseSettings("key_punch = Q\nkey_jump = Q\nloudness = 3\nkey_block = Banana\n", warnings);
    std::vector<int> lines;
    for (const SettingsWarning& warning : warnings) lines.push_back(warning.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 4}));
}

TEST(SettingsText, AByteOrderMarkIsNoPartOfTheFirstLine) {
    std::vector<SettingsWarning> warnings;
    // Neither the mark nor the CRLF line ends become part of a name or a value.
    const Settings settings = platform::ParseSettings("\xEF\xBB\xBFwindow_scale = 3\r\nmusic_volume = 5\r\n", warnings);
    EXPECT_TRUE(warnings.empty()) << warnings.front().message;
    EXPECT_EQ(settings.windowScale, 3);
    EXPECT_EQ(settings.musicVolume, 5);
}

TEST(SettingsText, AWarningQuotesABadValueShortAndPrintable) {
    struct Case {
        std::string what, line, quoted;
    };
    const Case cases[] = {
        {"a huge value", "music_volume = " + std::string(100000, '7'), "\"" + std::string(60, '7') + "...\""},
        {"a huge name", std::string(5000, 'n') + " = 1", "\"" + std::string(60, 'n') + "...\""},
        {"a NUL byte", std::string("key_punch = A\0B", 15), "\"A\\x00B\""},
        {"an escape code", "key_jump = \x1b[2J", "\"\\x1b[2J\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SettingsWarning> warnings;
        platform::ParseSettings(c.line + "\n", warnings);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].message.find(c.quoted), std::string::npos) << warnings[0].message;
        // However long the line, the whole message stays under 200 bytes and holds no raw NUL.
        EXPECT_LT(warnings[0].message.size(), 200u);
        EXPECT_EQ(warnings[0].message.find('\0'), std::string::npos);
    }
}

TEST(SettingsText, KeyNamesReadBackAsTheyAreWritten) {
    // Every key from 1 to 255 that has a name must read back as that same key; a key with no name
    // gives "" and is skipped.
    for (int key = 1; key < 256; ++key) {
        const std::string name = platform::KeyName(key);
        if (name.empty()) continue;
        EXPECT_EQ(platform::KeyNamed(name), key) << name;
    }
    // Names are read in any case.
    EXPECT_EQ(platform::KeyNamed("escape"), Keys::ESCAPE);
    EXPECT_EQ(platform::KeyNamed("f12"), 123);
    // Each of these gives 0, no key: an empty name, F-numbers outside 1 to 12, stray characters,
    // and a trailing space, which is not trimmed.
    for (const char* nothing : {"", "F0", "F13", "Fx1", "F1x", "Left "}) EXPECT_EQ(platform::KeyNamed(nothing), 0) << nothing;
}

TEST(SettingsText, AChangedSettingReplacesItsOwnLineAndLeavesTheRestAlone) {
    struct Case {
        std::string what, before, after;
    };
    // Only the last line that sets the name is replaced; a comment naming it is no setting; the
    // line's comment is kept and set apart by a space; the file's CRLF is kept on changed and
    // added lines; a missing last line end is added before the new line; and the byte-order mark
    // stays at the start.
    const Case cases[] = {
        {"empty file", "", "fullscreen = yes\n"},
        {"other lines and comments kept", "# mine\nmusic_volume = 20  # quiet\n",
         "# mine\nmusic_volume = 20  # quiet\nfullscreen = yes\n"},
        {"no newline at the end", "music_volume = 20", "music_volume = 20\nfullscreen = yes\n"},
        {"replaced in place", "fullscreen = no\nkey_punch = A\n", "fullscreen = yes\nkey_punch = A\n"},
        {"the last of two lines counts", "fullscreen=no\nfullscreen = bad\n# x\n", "fullscreen=no\nfullscreen = yes\n# x\n"},
        {"a comment naming it is no setting", "# fullscreen = no\n", "# fullscreen = no\nfullscreen = yes\n"},
        {"its comment kept", "fullscreen = no   # keep\n", "fullscreen = yes   # keep\n"},
        {"its comment kept, set apart", "fullscreen = no# keep\n", "fullscreen = yes # keep\n"},
        {"a CRLF line stays CRLF", "a = 1\r\nfullscreen = no # mine\r\nb = 2\r\n",
         "a = 1\r\nfullscreen = yes # mine\r\nb = 2\r\n"},
        {"added to a CRLF file", "music_volume = 20\r\n", "music_volume = 20\r\nfullscreen = yes\r\n"},
        {"added to a CRLF file without its last line end", "a = 1\r\nb = 2", "a = 1\r\nb = 2\r\nfullscreen = yes\r\n"},
        {"the byte-order mark kept on the changed line", "\xEF\xBB\xBF" "fullscreen = no\n", "\xEF\xBB\xBF" "fullscreen = yes\n"},
        {"the byte-order mark kept as a line is added", "\xEF\xBB\xBF# mine\n", "\xEF\xBB\xBF# mine\nfullscreen = yes\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::WithSetting(c.before, "fullscreen", "yes"), c.after);
    }
}

TEST(SettingsPlace, TheConfigFolderOfTheDesktopElseTheOneInHome) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string path;
    };
    // An absolute XDG folder is used. An empty, missing or relative one falls back to HOME's
    // .config, and with no HOME the path is "", meaning there is no place for the file.
    const Case cases[] = {
        {"/x/config", "/home/p", "/x/config/quendravox/settings"},
        {"", "/home/p", "/home/p/.config/quendravox/settings"},
        {nullptr, "/home/p", "/home/p/.config/quendravox/settings"},
        {nullptr, nullptr, ""},
        // A relative folder is no place the desktop means; it would depend on where the game started.
        {"relcfg", "/home/p", "/home/p/.config/quendravox/settings"},
        {"./x", nullptr, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::SettingsPathFor(c.xdg, c.home), c.path);
}

TEST(SettingsPlace, OnWindowsAFolderOfItsOwnInTheRoamingApplicationData) {
    struct Case {
        const char* appData;
        std::string path;
    };
    // Exactly one separator joins AppData to the rest, bytes beyond ASCII pass through unchanged,
    // and an empty or missing AppData gives "".
    const Case cases[] = {
        {"C:\\Users\\p\\AppData\\Roaming", "C:\\Users\\p\\AppData\\Roaming\\Quendravox\\settings"},
        {"D:\\Profiles\\p\\", "D:\\Profiles\\p\\Quendravox\\settings"},  // no doubled separator
        {"C:\\Users\\Zo\xC3\xAB\\AppData\\Roaming", "C:\\Users\\Zo\xC3\xAB\\AppData\\Roaming\\Quendravox\\settings"},
        {"", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::SettingsPathForAppData(c.appData), c.path);
}

TEST_F(SettingsFileTest, AMissingFileIsTheDefaultsAndNoWordAboutIt) {
    std::FILE* warnings = std::tmpfile();
    const Settings settings = platform::LoadSettings((dir / "none" / "settings").string(), warnings);
    // ftell 0 shows that nothing was written to the warnings stream.
    EXPECT_EQ(std::ftell(warnings), 0) << "nothing said";
    std::fclose(warnings);
    EXPECT_EQ(settings.windowScale, 2);
    // Reading never makes the folder it looks in.
    EXPECT_FALSE(fs::exists(dir / "none")) << "and nothing made";
}

TEST_F(SettingsFileTest, EachWarningNamesTheFileAndTheLine) {
    const fs::path path = dir / "settings";
    writeFile(path, "music_volume = 50\nloudness = 3\nkey_jump = Nope\n");
    std::FILE* warnings = std::tmpfile();
    const Settings settings = platform::LoadSettings(path.string(), warnings);
    std::rewind(warnings);
    std::string said;
    for (int c; (c = std::fgetc(warnings)) != EOF;) said += static_cast<char>(c);
    std::fclose(warnings);
    EXPECT_EQ(settings.musicVolume, 50);
    // Each warning begins with the path, the line number and a colon.
    EXPECT_NE(said.find(path.string() + ":2: "), std::string::npos) << said;
    EXPECT_NE(said.find(path.string() + ":3: "), std::string::npos) << said;
    // Two bad lines, two lines said.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
}

TEST_F(SettingsFileTest, NothingIsWrittenUntilThePlayerChangesTheWindow) {
    const fs::path path = dir / "quendravox" / "settings";
    // Bound to a path whose folder does not exist yet.
    platform::UseSettings(Settings(), path.string());
    platform::RememberFullscreen(false);
    // Both match the defaults in use, so nothing is written and no folder is made.
    platform::RememberWindowScale(2);
    EXPECT_FALSE(fs::exists(dir / "quendravox")) << "the same as before is no change";

    // The first real change makes the folder and the file.
    platform::RememberWindowScale(3);
    EXPECT_EQ(readFile(path), "window_scale = 3\n");
    platform::RememberFullscreen(true);
    EXPECT_EQ(readFile(path), "window_scale = 3\nfullscreen = yes\n");
    // Setting fullscreen back rewrites its own line rather than adding another.
    platform::RememberFullscreen(false);
    EXPECT_EQ(readFile(path), "window_scale = 3\nfullscreen = no\n");
    int files = 0;
    // Only the settings file itself may be a regular file in its folder.
    for (const auto& entry : fs::directory_iterator(path.parent_path())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1) << "no temporary file left beside it";
}

TEST_F(SettingsFileTest, AChangeKeepsThePlayersOwnLinesEvenWhereTheCommandLineOverruledThem) {
    const fs::path path = dir / "settings";
    const std::string mine = "# my keys\nkey_punch = A\nmusic_volume = 10\nwindow_scale = 4\nbad line\n";
    writeFile(path, mine);
    // The tmpfile takes the warning about "bad line".
    platform::UseSettings(platform::LoadSettings(path.string(), std::tmpfile()), path.string());
    platform::RememberWindowScale(4);  // what the file says already, whatever the window did
    // Byte for byte as it was, the bad line included.
    EXPECT_EQ(readFile(path), mine);
    platform::RememberFullscreen(true);
    // The new line goes after every line of the player's, the bad one too.
    EXPECT_EQ(readFile(path), mine + "fullscreen = yes\n");
}

TEST_F(SettingsFileTest, WithoutAPlaceForTheFileNothingIsWrittenAnywhere) {
    platform::UseSettings(Settings(), "");
    platform::RememberFullscreen(true);
    // With no path, the change still takes effect in the settings in use.
    EXPECT_TRUE(platform::ActiveSettings().fullscreen);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeFailsTheWriteCleanly) {
    // A regular file stands where the settings folder would have to be made.
    writeFile(dir / "blocked", "a file where the folder would be");
    // A non-empty result is the error text of the failed write.
    EXPECT_NE(platform::SaveSetting((dir / "blocked" / "settings").string(), "fullscreen", "yes"), "");
    // The file in the way is left as it was.
    EXPECT_EQ(readFile(dir / "blocked"), "a file where the folder would be");
}

TEST_F(SettingsFileTest, TheBoundKeyDoesTheActionAndTheOldKeyNothing) {
    std::vector<SettingsWarning> warnings;
    platform::UseSettings(platform::ParseSettings("key_punch = A\nkey_quit = Q\nkey_left = Z\n", warnings), "");
    ASSERT_TRUE(warnings.empty());
    struct Case {
        int pressed, seen;
    };
    // GameKeyOf turns a pressed key into the game key it stands for, and into 0 when that key's
    // action has moved to another key.
    const Case cases[] = {
        {'A', Keys::Z},            // punch
        {'Q', Keys::ESCAPE},       // quit
        {Keys::Z, Keys::LEFT},     // Z now walks left
        {Keys::LEFT, 0},           // and the arrow does nothing
        {Keys::ESCAPE, 0},
        {Keys::RIGHT, Keys::RIGHT},  // not moved
        {Keys::P, Keys::P},
        {'M', 'M'},                // a key no action is on
    };
    for (const Case& c : cases) EXPECT_EQ(platform::GameKeyOf(c.pressed), c.seen) << platform::KeyName(c.pressed);
}

TEST(SettingsVolume, TheMusicAndTheOtherSoundsEachFollowTheirOwnVolume) {
    auto sound = [](bool loops) {
        auto data = std::make_shared<SoundData>();
        data->channels = 1;
        data->rate = 44100;
        // Every sample has the same value, so every output value should be this level times the
        // volume that applies.
        data->samples.assign(200, 8192);  // 0.25 of full scale
        data->ready = true;
        auto made = std::make_shared<TSound>();
        made->name = loops ? "music" : "blow";
        // Looping picks the volume: the music volume for a looping sound, the effects volume
        // otherwise.
        made->loops = loops;
        made->data = data;
        return made;
    };
    struct Case {
        float music, effects;
        bool loops;
        float heard;
    };
    // With sound at 0.25, music at 0.5 gives 0.125, effects at 0.2 give 0.05, and music at 0.5
    // leaves an effect at 0.25.
    const Case cases[] = {
        {1.0f, 1.0f, true, 0.25f},  {0.5f, 1.0f, true, 0.125f}, {0.5f, 1.0f, false, 0.25f},
        {1.0f, 0.2f, false, 0.05f}, {1.0f, 0.0f, false, 0.0f},  {0.0f, 1.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.effects) + (c.loops ? " music" : " effect"));
        // A new mixer for each case, so no volume or channel carries over.
        auto mixer = platform::Mixer::Create();
        mixer->SetVolumes(c.music, c.effects);
        auto channel = mixer->NewChannel();
        platform::Mixer::Start(channel, sound(c.loops), false);
        // Filled with 1.0 first, so any value Mix leaves unwritten fails the check.
        std::vector<float> out(100, 1.0f);
        mixer->Mix(out.data(), 50);
        // Mixing 50 must fill all 100 values, each within 1e-4 of the expected level.
        for (float sample : out) ASSERT_NEAR(sample, c.heard, 1e-4f);
    }
}

}  // namespace
