/*
 * Drives the command-line front end for recording and replaying games, through runReplayCommand
 * and parseReplayOptions. Each run captures stdout and stderr around a single call, so tests can
 * check the exit status and the exact text printed. Bad options and unreadable or unwritable
 * recordings all give ExitStatus::BAD_COMMAND_LINE and one error line. A headless replay reports
 * on stdout when it agrees with the recording and on stderr when it diverges.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/replay_command.h"
#include "platform/exit_status.h"
#include "support/scripted_game.h"

namespace {

using Args = std::vector<std::string>;

// Appended to every bad-option message, though not to errors about a recording's contents or path.
const std::string kUsage = " (usage: quendravox [--record FILE | --replay FILE [--headless]])\n";

// Writes in binary mode so the bytes on disk match the text exactly, with no newline translation.
std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(const Args& args) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = runReplayCommand(args);
    // Both captures must be collected, which also ends them, before the next run starts capturing
    // again.
    Outcome r{status, ::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr()};
    return r;
}

TEST(ReplayCommand, TheOptionsAreRead) {
    struct Case {
        Args args;
        std::string record, replay;
        bool headless;
    };
    for (const Case& c : {Case{{"--record", "a.qvr"}, "a.qvr", "", false}, Case{{"--replay", "b.qvr"}, "", "b.qvr", false},
                          Case{{"--headless", "--replay", "b.qvr"}, "", "b.qvr", true}}) {
        const ReplayOptions o = parseReplayOptions(c.args);
        EXPECT_EQ(o.recordTo, c.record);
        EXPECT_EQ(o.replayFrom, c.replay);
        EXPECT_EQ(o.headless, c.headless);
    }
}

TEST(ReplayCommand, ABadCommandLineGetsOneLineAndStatusTwo) {
    struct Case {
        Args args;
        std::string message;
    };
    // An option that follows --record or --replay is not taken as its file name, and an empty name
    // is refused too.
    const std::vector<Case> cases = {
        {{"--replay"}, "--replay needs a file name"},
        {{"--record", "--headless"}, "--record needs a file name"},
        {{"--record", ""}, "--record needs a file name"},
        {{"--replay", "a.qvr", "--replay", "b.qvr"}, "--replay is given twice"},
        {{"--record", "a.qvr", "--replay", "b.qvr"}, "--record and --replay do not go together"},
        {{"--headless"}, "--headless goes with --replay FILE"},
        {{"--record", "a.qvr", "--headless"}, "--headless goes with --replay FILE"},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"a.qvr"}, "unknown option \"a.qvr\""},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, ExitStatus::BAD_COMMAND_LINE) << c.message;
        EXPECT_EQ(r.err, "Quendravox: " + c.message + kUsage);
        EXPECT_EQ(r.out, "");
    }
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
        // Removing any file left by an earlier run makes the "missing" case truly absent. The
        // "empty" case writes a zero-byte file instead.
        std::remove(path.c_str());
        if (std::string(c.fault) != "missing") path = writeFile(name, c.text);
        const Outcome r = run({"--replay", path, "--headless"});
        EXPECT_EQ(r.status, ExitStatus::BAD_COMMAND_LINE) << c.fault;
        EXPECT_EQ(r.err, "Quendravox: " + path + c.message + "\n") << c.fault;
        std::remove(path.c_str());
    }
}

TEST(ReplayCommand, AHeadlessReplaySaysWhetherItAgreedAndItsStatusTellsScripts) {
    const std::string text = recordScripted(firstFight(), 11);
    const std::string agreeing = writeFile("replay_command_agreeing.qvr", text);
    std::string changed = text;
    // Seven is the length of "seed 11", so only the seed changes. Replaying under a different seed
    // must then disagree with the recorded run.
    changed.replace(changed.find("seed 11"), 7, "seed 12");
    const std::string diverging = writeFile("replay_command_diverging.qvr", changed);

    const Outcome ok = run({"--replay", agreeing, "--headless"});
    EXPECT_EQ(ok.status, ExitStatus::NORMAL) << ok.err;
    EXPECT_TRUE(ok.out.starts_with("Quendravox: replay " + agreeing + ": agreed with the recording: ")) << ok.out;
    EXPECT_EQ(ok.err, "");

    const Outcome bad = run({"--replay", diverging, "--headless"});
    EXPECT_EQ(bad.status, ExitStatus::REPLAY_DIVERGED);
    EXPECT_TRUE(bad.err.starts_with("Quendravox: replay " + diverging + ": diverged at step ")) << bad.err;
    EXPECT_EQ(bad.out, "");

    // Well formed, but the game would wait at the title for ever for a key that never comes.
    const std::string stuck = writeFile("replay_command_stuck.qvr", "quendravox-replay 2\nseed 1\n9999 0 end 0\n");
    const Outcome stalled = run({"--replay", stuck, "--headless"});
    EXPECT_EQ(stalled.status, ExitStatus::REPLAY_DIVERGED);
    EXPECT_TRUE(stalled.err.starts_with("Quendravox: replay " + stuck + ": diverged: at step 0, poll ")) << stalled.err;
    std::remove(stuck.c_str());
    std::remove(agreeing.c_str());
    std::remove(diverging.c_str());
}

TEST(ReplayCommand, ARecordingThatCannotBeWrittenGetsOneLineAndStatusTwo) {
    // The folder does not exist under the temporary directory, so opening the file fails. The
    // system's error text is printed without the usage line.
    const std::string path = ::testing::TempDir() + "no-such-folder/game.qvr";
    const Outcome r = run({"--record", path});
    EXPECT_EQ(r.status, ExitStatus::BAD_COMMAND_LINE);
    EXPECT_EQ(r.err, "Quendravox: cannot write the recording " + path + ": No such file or directory\n");
}

}  // namespace
