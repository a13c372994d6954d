/*
 * Checks the replay text format from both sides. Entries written by replayHeader, replayLine and
 * replayEndLine must come back unchanged from parseRecording, and hand-written text with comments,
 * blank lines, CRLF and loose spacing must parse the same way. Each malformed input must raise a
 * ReplayFileError whose message names the file and, when one line is at fault, that line's number.
 * A text without an end line parses with ended false and its end at the last line's place.
 * readRecordingFile is tried on a missing path, a folder and a small file written to the test temp
 * directory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "replay/replay_file.h"
#include "app/constants.h"

namespace {

using tape::Entry;
using tape::Kind;
using tape::Position;

std::string header() { return "quendravox-replay 2\nseed 77\n"; }

// A checksum as the game writes one: 16 hex digits.
std::string sum(const char* low) { return std::string(16 - std::string(low).size(), '0') + low; }

// Writes one entry of each kind, with values at the edges of their ranges, and parses the text
// back. Entry equality compares place, kind and value, so a lost field or a narrowed value fails
// here.
TEST(ReplayFile, EveryKindOfLineReadsBackAsWritten) {
    const std::vector<Entry> entries = {
        {{0, 0}, Kind::CLOCK, 0},
        {{0, 3}, Kind::KEY_DOWN, 90},
        {{0, 3}, Kind::CHAR, 122},
        {{0, 4}, Kind::CHAR, 0x10FFFF},  // the last of Unicode
        {{0, 9}, Kind::KEY_REPEAT, 90},
        {{0, 12}, Kind::KEY_UP, 255},  // the highest of the game's keys
        {{7, 0}, Kind::CLOCK, 9'007'199'254'740'992},
        {{60, 14}, Kind::CHECK, static_cast<int64_t>(0xF00DFACE12345678ULL)},  // top bit set
        {{61, 1}, Kind::FOCUS_LOST, 0},
        {{61, 2}, Kind::CLOSE, 0},
    };
    // The seed needs more than 32 bits, so the header has to carry it whole. An end checksum of -1
    // has every bit set and must come back from its 16 hex digits as -1.
    std::string text = replayHeader(123456789012LL, FramePacing::UNPACED);
    for (const Entry& e : entries) text += replayLine(e);
    // The end line's place, step 61 poll 5, comes after the last entry at poll 2, so places keep
    // rising.
    text += replayEndLine({61, 5}, -1);

    Recording r = parseRecording(text, "r.qvr");
    EXPECT_EQ(r.seed, 123456789012LL);
    EXPECT_EQ(r.entries, entries);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.end, (Position{61, 5}));
    EXPECT_EQ(r.endCheck, -1);
}

// A default StartPoint writes no start line at all, while any other one writes "start ROOM X Y".
// That includes one in the new game's own room (ROOM_DRILLPOD written as 0), so a moved start in
// that room is still kept.
TEST(ReplayFile, AGameBegunElsewhereThanANewGameSaysWhereAndReadsItBack) {
    struct Case {
        StartPoint start;
        const char* line;  // the start line written, or none
    };
    const Case cases[] = {
        {StartPoint{}, nullptr},
        {{Constants::ROOM_MONOLITH, 30, 500}, "start 5 30 500\n"},
        {{Constants::ROOM_DRILLPOD, 20, 450}, "start 0 20 450\n"},  // the new game's room, another place
    };
    for (const Case& c : cases) {
        // With no entries between header and end line, the start line can only come from the
        // header. DISPLAY pacing is also checked on the way back.
        const std::string text = replayHeader(9, FramePacing::DISPLAY, c.start) + replayEndLine({3, 1}, 7);
        if (c.line) {
            EXPECT_NE(text.find(c.line), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("start"), std::string::npos) << text;
        }
        const Recording r = parseRecording(text, "r.qvr");
        EXPECT_EQ(r.start, c.start) << text;
        EXPECT_EQ(r.pacing, FramePacing::DISPLAY);
    }
}

// Comment and blank lines, a CRLF ending, and leading or repeated spaces and tabs are all skipped.
// Checksums read as hex in either case, so 00…FF gives 255 and 00…0a gives 10. A comment may
// follow the end line, although an entry may not.
TEST(ReplayFile, LinesReadAsAPersonWouldWriteThem) {
    Recording r = parseRecording(header() +
                                     "# the robot walks right\n"
                                     "\n"
                                     "0 0 clock 12\r\n"
                                     "  3   4\tdown  39  \n"
                                     "60 9 check 00000000000000FF\n"
                                     "60 9 end 000000000000000a\n"
                                     "# said after the end\n",
                                 "r.qvr");
    // Three entries (clock, down, check): the end line fills end and endCheck instead of adding an
    // entry.
    ASSERT_EQ(r.entries.size(), 3u);
    EXPECT_EQ(r.entries[1], (Entry{{3, 4}, Kind::KEY_DOWN, 39}));
    EXPECT_EQ(r.entries[2].value, 0xff);
    EXPECT_EQ(r.endCheck, 0xa);
}

// Without an end line, the end is the place of the last line, here step 120 poll 7. With no
// entries at all it stays at step 0, poll 0.
TEST(ReplayFile, ARecordingWithoutItsEndLineWasCutOffAfterItsLastLine) {
    Recording r = parseRecording(header() + "0 0 clock 5\n120 7 check " + sum("1") + "\n", "r.qvr");
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.end, (Position{120, 7}));
    EXPECT_EQ(parseRecording(header(), "r.qvr").end, (Position{0, 0}));
}

// Each case must throw with exactly the message given. Faults in the file as a whole name only the
// file, and faults on one line add its 1-based number after a colon.
TEST(ReplayFile, EachFaultGetsOneLineNamingTheFileAndTheLine) {
    struct Case {
        const char* fault;
        std::string text;
        std::string message;
    };
    const std::string h = header();
    const std::string kSeedForm = "expected \"seed NUMBER\", a whole number of 0 or more";
    const std::string kEndForm = "expected \"STEP POLL end CHECKSUM\", the checksum in 16 hex digits";
    const std::string kStartOnce = "the start line comes once, before the first step";
    const std::string kStartForm =
        "expected \"start ROOM X Y\": a room from 0 to 5 and a place in it, whole world pixels from 0 to 100000";
    // Limits traced here: a seed of 9223372036854775808 is one past the largest int64. Key codes
    // run from 1 to 255 and character codes from 1 to 0x10FFFF. A line with valid fields is still
    // refused when 300 spaces make it too long. A 150-character field is quoted as its first 60
    // characters followed by "...". A NUL byte is shown as \x00.
    const std::vector<Case> cases = {
        {"empty", "", "bad.qvr: empty file, not a Quendravox replay"},
        {"another kind of file", "\x89PNG\r\n\x1a\n",
         "bad.qvr: not a Quendravox replay: the first line should read \"quendravox-replay 2\""},
        {"version missing", "quendravox-replay\nseed 1\n",
         "bad.qvr: not a Quendravox replay: the first line should read \"quendravox-replay 2\""},
        {"newer version", "quendravox-replay 3\nseed 1\n", "bad.qvr:1: replay format version 3; this game reads version 2"},
        {"older version, whose places count other polls", "quendravox-replay 1\nseed 1\n0 3 clock 302\n",
         "bad.qvr:1: replay format version 1 was recorded by an older version of the game and cannot be replayed; "
         "this game reads version 2"},
        {"no seed line", "quendravox-replay 2\n", "bad.qvr: the seed line is missing"},
        {"seed not a number", "quendravox-replay 2\nseed 12x\n", "bad.qvr:2: " + kSeedForm},
        {"seed too big", "quendravox-replay 2\nseed 9223372036854775808\n", "bad.qvr:2: " + kSeedForm},
        {"seed below 0, which the game's clock never reads", "quendravox-replay 2\nseed -5\n", "bad.qvr:2: " + kSeedForm},
        {"cut in the middle of a line", h + "0 0 clock 5\n3 1 do", "bad.qvr:4: the line is cut short: the file is truncated"},
        {"cut in the header", "quendravox-replay 2", "bad.qvr:1: the line is cut short: the file is truncated"},
        {"unknown entry", h + "0 0 press 90\n",
         "bad.qvr:3: unknown entry \"press\" (clock, down, up, repeat, char, close, focus-lost, check or end)"},
        {"value missing", h + "0 0 clock 5\n1 0 down\n", "bad.qvr:4: expected \"STEP POLL down KEY\""},
        {"value too many", h + "1 0 close 1\n", "bad.qvr:3: expected \"STEP POLL close\""},
        {"place missing", h + "clock 5\n", "bad.qvr:3: expected \"STEP POLL WHAT\" and a value"},
        {"negative step", h + "-1 0 clock 5\n", "bad.qvr:3: \"-1\" is not a step number"},
        {"poll not a number", h + "1 x clock 5\n", "bad.qvr:3: \"x\" is not a poll number"},
        {"place goes back", h + "4 2 clock 5\n4 1 down 90\n",
         "bad.qvr:4: the place goes back from step 4, poll 2 to step 4, poll 1"},
        {"clock goes back", h + "1 0 clock 50\n2 0 clock 49\n", "bad.qvr:4: the clock goes back from 50 to 49"},
        {"clock reading absurd", h + "1 0 clock 99999999999999999\n",
         "bad.qvr:3: \"99999999999999999\" is not a clock reading in ms"},
        {"key beyond the game's keys", h + "1 0 down 256\n", "bad.qvr:3: \"256\" is not a key code (1 to 255)"},
        {"key below 0", h + "1 0 up -90\n", "bad.qvr:3: \"-90\" is not a key code (1 to 255)"},
        {"key zero", h + "1 0 repeat 0\n", "bad.qvr:3: \"0\" is not a key code (1 to 255)"},
        {"character zero", h + "1 0 char 0\n", "bad.qvr:3: \"0\" is not a character code"},
        {"character beyond Unicode", h + "1 0 char 1114112\n", "bad.qvr:3: \"1114112\" is not a character code"},
        {"checksum not hex", h + "60 1 check 12g4567890abcdef\n",
         "bad.qvr:3: \"12g4567890abcdef\" is not a checksum (16 hex digits)"},
        {"checksum of 4 digits", h + "60 1 check 00ff\n", "bad.qvr:3: \"00ff\" is not a checksum (16 hex digits)"},
        {"checksum too long", h + "60 1 check 00000000000000000\n",
         "bad.qvr:3: \"00000000000000000\" is not a checksum (16 hex digits)"},
        {"check before any step", h + "0 5 check " + sum("1") + "\n",
         "bad.qvr:3: a check follows a logic step, and step 0 is none"},
        {"two checks for a step", h + "60 1 check " + sum("1") + "\n60 2 check " + sum("1") + "\n",
         "bad.qvr:4: a second check for step 60"},
        {"end without checksum", h + "9 9 end\n", "bad.qvr:3: " + kEndForm},
        {"end with a short checksum", h + "9 9 end 1\n", "bad.qvr:3: " + kEndForm},
        {"a line after the end", h + "9 9 end " + sum("1") + "\n9 9 close\n", "bad.qvr:4: nothing may follow the end line"},
        {"line too long", h + "1 0 clock 5" + std::string(300, ' ') + "\n", "bad.qvr:3: the line is too long for a replay"},
        {"a field too long to quote whole", h + "1 0 " + std::string(150, 'w') + " 5\n",
         "bad.qvr:3: unknown entry \"" + std::string(60, 'w') +
             "...\" (clock, down, up, repeat, char, close, focus-lost, check or end)"},
        {"start twice", h + "start 5 30 500\nstart 5 30 500\n", "bad.qvr:4: " + kStartOnce},
        {"start after play began", h + "0 0 clock 5\nstart 5 30 500\n", "bad.qvr:4: " + kStartOnce},
        {"start in a room the game has not", h + "start 6 30 500\n", "bad.qvr:3: " + kStartForm},
        {"start without its height", h + "start 5 30\n", "bad.qvr:3: " + kStartForm},
        {"start left of the world", h + "start 5 -1 500\n", "bad.qvr:3: " + kStartForm},
        {"start far beyond any room", h + "start 5 30 100001\n", "bad.qvr:3: " + kStartForm},
        {"start at a fraction of a pixel", h + "start 5 30.5 500\n", "bad.qvr:3: " + kStartForm},
        {"a NUL byte in a field", h + std::string("1 0 clock 5\0\n", 13), "bad.qvr:3: \"5\\x00\" is not a clock reading in ms"},
    };
    // A case that parses without throwing is reported under its fault name, and ADD_FAILURE lets
    // the loop go on to the remaining cases.
    for (const Case& c : cases) {
        try {
            parseRecording(c.text, "bad.qvr");
            ADD_FAILURE() << c.fault << ": accepted";
        } catch (const ReplayFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.fault;
        }
    }
}

// readRecordingFile puts the path and the system's reason in the message when it cannot open the
// file. It also throws for a folder, and it reads a file written here to its one entry.
TEST(ReplayFile, AFileThatCannotBeReadIsNamedWithTheReason) {
    const std::string dir = ::testing::TempDir();
    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the
    // ReplayFileError type.
    EXPECT_THROW(
        {
            try {
                readRecordingFile(dir + "no-such-recording.qvr");
            } catch (const ReplayFileError& e) {
                EXPECT_EQ(std::string(e.what()), dir + "no-such-recording.qvr: cannot open: No such file or directory");
                throw;
            }
        },
        ReplayFileError);
    EXPECT_THROW(readRecordingFile(dir), ReplayFileError) << "a folder";

    const std::string path = dir + "replay_file_test.qvr";
    // Binary mode writes the newlines as given. The file is removed afterwards so later runs start
    // clean.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("quendravox-replay 2\nseed 5\n1 0 clock 3\n", f);
    std::fclose(f);
    EXPECT_EQ(readRecordingFile(path).entries.size(), 1u);
    std::remove(path.c_str());
}

}  // namespace
