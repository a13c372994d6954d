/*
 * Tests the replay command end to end by calling runReplayCommand and checking its exit status
 * along with what it wrote to stdout and stderr. Recordings that cannot be read, are malformed or
 * cannot be written must give BAD_COMMAND_LINE and a single stderr line that names the path. A
 * replay that plays out differently or stalls must give REPLAY_DIVERGED on stderr, and one that
 * agrees must give NORMAL on stdout. A second group puts folders, FIFOs, devices, dangling links,
 * huge sparse files and unreadable files in a per-process temporary folder, and checks that each
 * one is refused in one line.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/exit_status.h"
#include "replay/replay_command.h"
#include "support/as_a_player.h"
#include "support/scripted_game.h"
#include "support/stderr_of.h"

namespace {

// The file is opened in binary mode, so the text reaches it byte for byte with no newline
// translation.
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

// The exit status and the captured output of one runReplayCommand call.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Both streams are captured around the call, so a test can check which stream each message went
// to.
Outcome run(const ReplayOptions& options) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // As the calls below show, the first option is the path to record to and the second the
    // recording to replay.
    const int status = runReplayCommand(options);
    Outcome r{status, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr()};
    return r;
}

TEST(ReplayCommand, ARecordingThatCannotBeReadGetsOneLineAndStatusTwo) {
    const std::string good = "quendravox-replay 2\nseed 3\n0 0 clock 0\n";
    struct Case {
        const char* fault;
        std::string text;  // written to the file; none for a missing file
        std::string message;
    };
    const std::vector<Case> cases = {
        {"missing", "", ": cannot open: No such file or directory"},
        {"empty", "", ": empty file, not a Quendravox replay"},
        {"truncated", good + "12 3 clo", ":4: the line is cut short: the file is truncated"},
        {"malformed", good + "12 3 clock soon\n", ":4: \"soon\" is not a clock reading in ms"},
        {"wrong version", "quendravox-replay 9\nseed 3\n", ":1: replay format version 9; this game reads version 2"},
    };
    for (const Case& c : cases) {
        const std::string name = std::string("replay_command_") + c.fault + ".qvr";
        std::string path = ::testing::TempDir() + name;
        // Removing the file first ensures that "missing" finds nothing left over from an earlier
        // run.
        std::remove(path.c_str());
        if (std::string(c.fault) != "missing") path = writeFile(name, c.text);
        const Outcome r = run({"", path, true});
        EXPECT_EQ(r.status, ExitStatus::BAD_COMMAND_LINE) << c.fault;
        EXPECT_EQ(r.err, "Quendravox: " + path + c.message + "\n") << c.fault;
        std::remove(path.c_str());
    }
}

TEST(ReplayCommand, AHeadlessReplaySaysWhetherItAgreedAndItsStatusTellsScripts) {
    const std::string text = recordScripted(firstFight(), 11);
    const std::string agreeing = writeFile("replay_command_agreeing.qvr", text);
    std::string changed = text;
    // Only the seed changes, from 11 to 12. The file stays well formed, but the game plays out
    // differently, so the replay must diverge.
    changed.replace(changed.find("seed 11"), 7, "seed 12");
    const std::string diverging = writeFile("replay_command_diverging.qvr", changed);

    const Outcome ok = run({"", agreeing, true});
    EXPECT_EQ(ok.status, ExitStatus::NORMAL) << ok.err;
    // Agreement is reported on stdout with stderr empty; divergence, below, is reported the other
    // way round.
    EXPECT_TRUE(ok.out.starts_with("Quendravox: replay " + agreeing + ": agreed with the recording: ")) << ok.out;
    EXPECT_EQ(ok.err, "");

    const Outcome bad = run({"", diverging, true});
    EXPECT_EQ(bad.status, ExitStatus::REPLAY_DIVERGED);
    EXPECT_TRUE(bad.err.starts_with("Quendravox: replay " + diverging + ": diverged at step ")) << bad.err;
    EXPECT_EQ(bad.out, "");

    // Well formed, but the game would wait at the title for ever for a key that never comes.
    const std::string stuck =
        writeFile("replay_command_stuck.qvr", "quendravox-replay 2\nseed 1\n9999 0 end 0000000000000000\n");
    // This must end in a divergence at step 0 rather than hang.
    const Outcome stalled = run({"", stuck, true});
    EXPECT_EQ(stalled.status, ExitStatus::REPLAY_DIVERGED);
    EXPECT_TRUE(stalled.err.starts_with("Quendravox: replay " + stuck + ": diverged: at step 0, poll ")) << stalled.err;
    std::remove(stuck.c_str());
    std::remove(agreeing.c_str());
    std::remove(diverging.c_str());
}

TEST(ReplayCommand, ARecordingThatCannotBeWrittenGetsOneLineAndStatusTwo) {
    const std::string path = ::testing::TempDir() + "no-such-folder/game.qvr";
    // The folder does not exist under the temporary directory, so creating the recording fails
    // with the system's "No such file or directory".
    const Outcome r = run({path, "", false});
    EXPECT_EQ(r.status, ExitStatus::BAD_COMMAND_LINE);
    EXPECT_EQ(r.err, "Quendravox: cannot write the recording " + path + ": No such file or directory\n");
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A file at `path` that begins with `text` and runs to `size` bytes (of zeros, which take no disk).
fs::path fileOf(const fs::path& path, const std::string& text, std::uintmax_t size) {
    // fputs writes the text without its terminating NUL, and resize_file then pads the file with
    // zero bytes up to `size`.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    fs::resize_file(path, size);
    return path;
}

// What the command said of a recording it could not replay: "" when it was the one line, status
// 2, that names the file and says `why`.
std::string refusal(const fs::path& path, const std::string& why) {
    // stderrOf captures stderr around the lambda, and stdout is captured inside it.
    Outcome r{};
    r.err = stderrOf([&] {
        ::testing::internal::CaptureStdout();
        r.status = runReplayCommand({"", path.string(), true});
        r.out = ::testing::internal::GetCapturedStdout();
    });
    // Every mismatch is collected as its own line, so a failing case reports all its faults at
    // once; an empty string means the refusal was as expected.
    std::string faults;
    if (r.status != ExitStatus::BAD_COMMAND_LINE) faults += "status " + std::to_string(r.status) + "\n";
    if (!r.out.empty()) faults += "said on stdout: " + r.out + "\n";
    // Stderr must hold exactly one newline, begin with the program name and the path, and contain
    // `why` somewhere.
    if (std::count(r.err.begin(), r.err.end(), '\n') != 1 || !r.err.starts_with("Quendravox: " + path.string()) ||
        r.err.find(why) == std::string::npos)
        faults += "one line naming the file and saying \"" + why + "\" expected: " + r.err + "\n";
    return faults;
}

TEST(ReplayCommand, WhateverIsAtThePathTheReplayIsRefusedInOneLineWithoutWaitingOrFillingMemory) {
    // The process id in the folder name keeps concurrent runs apart, and remove_all clears
    // whatever an earlier run left behind.
    const fs::path dir = fs::path(::testing::TempDir()) / ("replay-paths-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::all);
    const std::string header = "quendravox-replay 2\nseed 3\n";
    struct Case {
        std::string what;
        std::function<fs::path(const fs::path& file)> make;  // returns the path to replay
        std::string why;
        bool asAPlayer;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directories(f); return f; }, "cannot open: it is a folder", false},
        {"a FIFO (opening one waits for a writer)", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); return f; },
         "cannot open: it is a FIFO", false},
        {"/dev/zero", [](const fs::path&) { return fs::path("/dev/zero"); }, "cannot open: it is a device", false},
        {"a link to /dev/urandom", [](const fs::path& f) { fs::create_symlink("/dev/urandom", f); return f; },
         "cannot open: it is a device", false},
        {"a link to nothing", [](const fs::path& f) { fs::create_symlink("gone.qvr", f); return f; },
         "cannot open: it is a link to gone.qvr, which is not there", false},
        // Sparse: gigabytes on no disk space at all, and read only as far as they are refused.
        {"larger than any recording", [&](const fs::path& f) { return fileOf(f, header, std::uintmax_t{1} << 30); },
         "too large for a replay", false},
        {"a line that goes on for 200 MB", [&](const fs::path& f) { return fileOf(f, header, 200u << 20); },
         ":3: the line is too long for a replay", false},
        {"a file the player may not read", [&](const fs::path& f) {
             // After the header line and the seed line, the permissions are taken away entirely.
             fileOf(f, header, header.size());
             fs::permissions(f, fs::perms::none);
             return f;
         }, "cannot open: Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own file named after its index in the array: 0.qvr, 1.qvr and so on.
        const fs::path path = c.make(dir / (std::to_string(&c - cases) + ".qvr"));
        if (c.asAPlayer) expectAsAPlayer([&] { return refusal(path, c.why); });
        else EXPECT_EQ(refusal(path, c.why), "");
    }
    // Removing the whole folder also takes the FIFO, the links and the sparse files with it.
    fs::remove_all(dir);
}

}  // namespace
