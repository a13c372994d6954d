// The settings file as a hostile disk may hold it: whatever is at its path, the game says so in
// one line, goes on with the defaults, never waits on it and never damages it; and a write keeps
// what the player made of the file (its link, its permissions, its comments, its line ends).

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "settings/player_settings.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/as_a_player.h"
#include "support/files.h"
#include "support/stderr_of.h"

namespace fs = std::filesystem;
using platform::Settings;

namespace {

// Counts line ends, so a last message without its '\n' would not count as a line.
int linesIn(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Rewinds because writing left the position at the end, and closes the file, so the FILE* must not
// be used afterwards.
std::string contentsOf(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// All that could be damaged at `path`: where a link points, the type, the permissions and the
// text of what is there. Never reads anything but a small regular file.
std::string snapshot(const fs::path& path) {
    // The error_code overloads keep a missing path, a broken link or a loop of links from
    // throwing; such paths show up only in the type that is recorded.
    std::error_code error;
    std::string seen;
    // symlink_status looks at the link itself, while the fs::status below follows it, so a link
    // records both where it points and what lies there.
    if (fs::is_symlink(fs::symlink_status(path, error))) seen += "a link to " + fs::read_symlink(path, error).string() + "; ";
    const fs::file_status status = fs::status(path, error);
    seen += "type " + std::to_string(static_cast<int>(status.type())) + ", mode " +
            std::to_string(static_cast<int>(status.permissions()));
    // Opening a FIFO waits for a writer and /dev/zero never ends, so only regular files are read,
    // and only up to 4096 bytes; a larger file is compared by its size alone.
    if (status.type() == fs::file_type::regular && fs::file_size(path) <= 4096) seen += ", text " + readFile(path);
    if (status.type() == fs::file_type::regular) seen += ", size " + std::to_string(fs::file_size(path));
    return seen;
}

// What the game said and did with the file at `path`: reads it as it starts, then the player
// changes the window three times. "" when it behaved; otherwise each fault on a line.
std::string startAndChangeTheWindow(const fs::path& path, int linesOnReading, bool written) {
    std::string faults;
    // Collects the warnings the game writes while reading, in place of its stderr.
    std::FILE* warnings = std::tmpfile();
    const Settings settings = platform::LoadSettings(path.string(), warnings);
    const std::string read = contentsOf(warnings);
    // The warning lines must match the expected count exactly, and when any are expected they must
    // name the file's path.
    if (linesIn(read) != linesOnReading || (linesOnReading > 0 && read.find(path.string()) == std::string::npos))
        faults += "on reading, " + std::to_string(linesOnReading) + " lines naming the file expected: " + read + "\n";

    // Binding the path makes each Remember call below write to the file.
    platform::UseSettings(settings, path.string());
    // Three changes, yet a write that fails may say so in one line only, not once per change.
    const std::string said = stderrOf([] {
        platform::RememberWindowScale(3);
        platform::RememberFullscreen(true);
        platform::RememberWindowScale(4);
    });
    // Unbinds the file so that nothing later in the test writes to it.
    platform::UseSettings(Settings(), "");
    if (linesIn(said) != (written ? 0 : 1) || (!written && said.find("could not write the settings file") == std::string::npos))
        faults += std::string("on writing, ") + (written ? "nothing" : "one line") + " expected: " + said + "\n";
    // Anything beside the file with ".new-" in its name is a temporary file left by the write,
    // named like the settings.new-4242 in the last test.
    for (const auto& entry : fs::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().find(".new-") != std::string::npos)
            faults += "a temporary file left: " + entry.path().string() + "\n";
    return faults;
}

class SettingsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named for the process and the test, so no two tests share one.
        dir = fs::temp_directory_path() / ("qv-settings-file-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Open to the player the tests may turn into; the folders under it are each case's own.
        fs::permissions(dir, fs::perms::all);
    }
    void TearDown() override {
        // The tmpfs is unmounted first so that remove_all can take its folder away; MNT_DETACH
        // unmounts it even while it is busy.
        if (mounted) ::umount2(mounted->c_str(), MNT_DETACH);
        fs::remove_all(dir);
    }
    fs::path dir;
    // Set only by the full-disk test, once its mount has succeeded.
    std::optional<fs::path> mounted;
};

TEST_F(SettingsOnDisk, WhateverIsAtThePathTheGameSaysSoOnceGoesOnAndLeavesItWhole) {
    const std::string mine = "# mine\nmusic_volume = 20\n";
    struct Case {
        std::string what;
        std::function<void(const fs::path& file)> make;
        int linesOnReading;
        bool written;  // through a link, into the file it points at
        bool asAPlayer;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }, 1, false, false},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, 1, false, false},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, 1, false, false},
        {"a link to a file", [&](const fs::path& f) {
             // f's parent is the quendravox folder, so kept/mine sits beside that folder, which is
             // where ../kept/mine from the link's folder reaches.
             writeFile(f.parent_path().parent_path() / "kept" / "mine", mine);
             fs::create_symlink("../kept/mine", f);
         }, 0, true, false},
        {"a link to nothing, in a folder that is not there",
         [](const fs::path& f) { fs::create_symlink(f.parent_path() / "unmounted" / "settings", f); }, 1, false, false},
        {"a loop of links", [](const fs::path& f) {
             // The two links point at each other, so following either one never ends.
             fs::create_symlink(f.parent_path() / "other", f);
             fs::create_symlink(f, f.parent_path() / "other");
         }, 1, false, false},
        {"larger than 1 MB", [&](const fs::path& f) {
             writeFile(f, mine);
             // One byte past kLargestSettingsFile; resize pads the rest with zero bytes.
             fs::resize_file(f, platform::kLargestSettingsFile + 1);
         }, 1, false, false},
        {"a file the player may not read", [&](const fs::path& f) {
             writeFile(f, mine);
             fs::permissions(f, fs::perms::none);
         }, 1, false, true},
        {"a file in a folder the player may not write", [&](const fs::path& f) {
             writeFile(f, mine);
             // Read and execute only: the file still reads without a warning, but nothing new can
             // be made beside it, so the write fails and says so.
             fs::permissions(f.parent_path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                                  fs::perms::others_exec);
         }, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // &c - cases is the case's index, which gives each case a folder of its own.
        const fs::path folder = dir / std::to_string(&c - cases) / "quendravox", file = folder / "settings";
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all);
        c.make(file);
        // Taken after make, so the check compares what the game left with what it found.
        const std::string before = snapshot(file);
        auto check = [&] { return startAndChangeTheWindow(file, c.linesOnReading, c.written); };
        // Only the cases whose file or folder modes must hold go through expectAsAPlayer; every
        // other case is checked as the tests' own user.
        if (c.asAPlayer) expectAsAPlayer(check);
        else EXPECT_EQ(check(), "");
        if (c.written) {
            EXPECT_EQ(fs::read_symlink(file), "../kept/mine") << "still a link";
            // After scale 3, fullscreen yes and scale 4, the scale line holds its last value, and
            // both new lines follow the player's lines in the order they were first set.
            EXPECT_EQ(readFile(file), mine + "window_scale = 4\nfullscreen = yes\n");
        } else {
            EXPECT_EQ(snapshot(file), before) << "untouched";
        }
        // Gives write permission back, since one case takes it away and TearDown's remove_all
        // needs it.
        fs::permissions(folder, fs::perms::all);
    }
}

TEST_F(SettingsOnDisk, AFileThatBecomesAFolderDuringPlayIsSaidOnceAndPlayGoesOn) {
    const fs::path file = dir / "settings";
    // A good file, so reading it must say nothing.
    writeFile(file, "window_scale = 2\n");
    std::FILE* warnings = std::tmpfile();
    platform::UseSettings(platform::LoadSettings(file.string(), warnings), file.string());
    EXPECT_EQ(contentsOf(warnings), "");
    // The file turns into a folder after the game has read it.
    fs::remove(file);
    fs::create_directories(file / "inside");
    const std::string said = stderrOf([] {
        platform::RememberWindowScale(3);
        platform::RememberFullscreen(true);
    });
    platform::UseSettings(Settings(), "");
    // Two failed changes, one message: it names the path and the reason and ends in a single line
    // end.
    EXPECT_EQ(said, "Quendravox: could not write the settings file " + file.string() +
                        ": it is a folder; the change lasts for this run only\n");
    EXPECT_TRUE(fs::is_directory(file / "inside"));
}

TEST_F(SettingsOnDisk, OnAFullDiskTheFileStaysWhole) {
    const fs::path disk = dir / "disk";
    fs::create_directories(disk);
    // Mounting needs privileges; without them the test is skipped.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small disk cannot be mounted here (the tests do not run as root)";
    // Recorded so that TearDown unmounts the small disk.
    mounted = disk;
    const fs::path file = disk / "quendravox" / "settings";
    const std::string mine = "# mine\nmusic_volume = 20\n" + std::string(200, '#') + "\n";
    writeFile(file, mine);
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Writes 4 KiB blocks until a write or flush fails, that is, until the disk is full; the
        // braces close the filler before the game writes.
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    // Reading says nothing; the writes must say "could not write" in one line and leave no
    // temporary file.
    EXPECT_EQ(startAndChangeTheWindow(file, 0, false), "");
    // The file is exactly as it was, not cut short by the failed write.
    EXPECT_EQ(readFile(file), mine);
}

TEST_F(SettingsOnDisk, AWriteKeepsWhatThePlayerMadeOfTheFile) {
    struct Case {
        std::string what, before, after;
        fs::perms mode;
        bool throughALink;
    };
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const auto usual = ownerOnly | fs::perms::group_read | fs::perms::others_read;
    const Case cases[] = {
        {"its permissions", "window_scale = 2\n", "window_scale = 3\n", ownerOnly, false},
        {"its link, to the file it points at", "window_scale = 2\n", "window_scale = 3\n", usual, true},
        {"the comment on the changed line", "window_scale = 2   # keep\n", "window_scale = 3   # keep\n", usual, false},
        {"its CRLF line ends", "# mine\r\nwindow_scale = 2\r\nmusic_volume = 5\r\n",
         "# mine\r\nwindow_scale = 3\r\nmusic_volume = 5\r\n", usual, false},
        {"its byte-order mark", "\xEF\xBB\xBF" "window_scale = 2\n", "\xEF\xBB\xBF" "window_scale = 3\n", usual, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = dir / std::to_string(&c - cases), file = folder / "settings";
        // Through a link, the text lives in dotfiles/quendravox.conf, and the settings path is a
        // relative link to it.
        const fs::path target = c.throughALink ? folder / "dotfiles" / "quendravox.conf" : file;
        writeFile(target, c.before);
        // The mode is set after writing, so it is the player's mode that the rewrite must keep.
        fs::permissions(target, c.mode);
        if (c.throughALink) fs::create_symlink("dotfiles/quendravox.conf", file);

        std::FILE* warnings = std::tmpfile();
        platform::UseSettings(platform::LoadSettings(file.string(), warnings), file.string());
        EXPECT_EQ(contentsOf(warnings), "");
        // The game read the 2 from the file before the change to 3.
        EXPECT_EQ(platform::ActiveSettings().windowScale, 2);
        platform::RememberWindowScale(3);
        // Unbinds the file before the checks, so nothing more is written during them.
        platform::UseSettings(Settings(), "");

        EXPECT_EQ(readFile(target), c.after);
        EXPECT_EQ(fs::status(target).permissions(), c.mode);
        // The settings path is still a link only in the case that made one.
        EXPECT_EQ(fs::is_symlink(fs::symlink_status(file)), c.throughALink);
    }
}

TEST_F(SettingsOnDisk, AWriteClearsTheTemporaryFilesOfGamesKilledWhileWriting) {
    const fs::path file = dir / "settings";
    writeFile(file, "window_scale = 2\n");
    // The ages below are measured from this one moment.
    const auto now = fs::file_time_type::clock::now();
    struct Leftover {
        std::string name;
        fs::file_time_type written;
        bool cleared;
    };
    const Leftover leftovers[] = {
        {"settings.new-4242", now - std::chrono::hours(2), true},
        {"settings.new-17", now - platform::kStaleTemporaryAge - std::chrono::seconds(5), true},
        {"settings.new-4343", now, false},             // another game, writing now
        {"settings.new-old", now - std::chrono::hours(2), false},  // not a name the game gives
        {"other.new-4242", now - std::chrono::hours(2), false},
    };
    for (const Leftover& l : leftovers) {
        writeFile(dir / l.name, "half a settings fi");
        // Backdates each file to the age its case gives.
        fs::last_write_time(dir / l.name, l.written);
    }
    // SaveSetting returns "" when it succeeds and an error text otherwise.
    EXPECT_EQ(platform::SaveSetting(file.string(), "window_scale", "3"), "");
    EXPECT_EQ(readFile(file), "window_scale = 3\n");
    // Only the game's own temporary names older than kStaleTemporaryAge go: the two-hour-old one
    // and the one 5 s past that age. A fresh one, one with "old" after .new-, and another file's
    // temporary file all stay.
    for (const Leftover& l : leftovers) EXPECT_EQ(fs::exists(dir / l.name), !l.cleared) << l.name;
}

}  // namespace
