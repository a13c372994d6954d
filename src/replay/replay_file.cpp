#include "replay/replay_file.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/system/bounded_file.h"
#include "platform/system/quoted_text.h"
#include "app/constants.h"

namespace {

// kMagic is checked twice: as a prefix of the raw first line, which tells a foreign file apart,
// and as the first field of the version line.
constexpr std::string_view kMagic = "quendravox-replay";
// The limit is checked after a trailing '\r' is removed, so a line of exactly this length passes
// even with a Windows line ending.
constexpr std::size_t kLongestLine = 200;  // the longest real line is about 50 characters
// About 160 hours of play; a file larger than this is no recording, and is not read.
constexpr std::size_t kLargestRecording = 256u * 1024 * 1024;

// Any pacing other than DISPLAY is written as "unpaced"; readPacing maps both words back.
std::string_view pacingWord(FramePacing pacing) { return pacing == FramePacing::DISPLAY ? "display" : "unpaced"; }
constexpr int64_t kLatestClock = int64_t{1} << 53;
constexpr int64_t kLargestKeyCode = 255;        // the game's virtual keys
constexpr int64_t kLargestCharacter = 0x10FFFF;  // Unicode's last code point
constexpr std::size_t kChecksumDigits = 16;     // as the game writes them
constexpr int64_t kFarthestStart = 100'000;     // world px, far beyond the widest room

// The one table serves both directions: findKind turns a word into a kind when reading, wordOf
// turns a kind into a word when writing, and usage fills in the error for a line with the wrong
// field count.
struct KindWord {
    std::string_view word;
    tape::Kind kind;
    const char* usage;  // the form of a whole line
};

// "end" is no entry kind; it is handled apart.
constexpr KindWord kKindWords[] = {
    {"clock", tape::Kind::CLOCK, "STEP POLL clock MS"},
    {"down", tape::Kind::KEY_DOWN, "STEP POLL down KEY"},
    {"up", tape::Kind::KEY_UP, "STEP POLL up KEY"},
    {"repeat", tape::Kind::KEY_REPEAT, "STEP POLL repeat KEY"},
    {"char", tape::Kind::CHAR, "STEP POLL char CODE"},
    {"close", tape::Kind::CLOSE, "STEP POLL close"},
    {"focus-lost", tape::Kind::FOCUS_LOST, "STEP POLL focus-lost"},
    {"check", tape::Kind::CHECK, "STEP POLL check CHECKSUM"},
};

// The window's happenings stand alone; every other line carries a number.
bool hasValue(tape::Kind kind) { return kind != tape::Kind::CLOSE && kind != tape::Kind::FOCUS_LOST; }

// Linear scan over the table. It returns null for an unknown word, and "end" is one of them;
// readBody tests for "end" before it calls this.
const KindWord* findKind(std::string_view word) {
    for (const KindWord& k : kKindWords)
        if (k.word == word) return &k;
    return nullptr;
}

const KindWord& wordOf(tape::Kind kind) {
    for (const KindWord& k : kKindWords)
        if (k.kind == kind) return k;
    return kKindWords[0];
}

// Runs of spaces and tabs count as one separator, and leading or trailing ones make no empty
// field. For example, " 0  212\tdown 90 " gives the four fields "0", "212", "down" and "90".
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// from_chars takes a leading '-' but no '+', so '+' is refused here to keep one spelling. The
// whole text must be consumed, so "12x" fails, and so does a number that overflows int64_t. Range
// checks on the caller's bounds come last.
bool parseDecimal(std::string_view text, int64_t lowest, int64_t highest, int64_t& out) {
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && stop == end && out >= lowest && out <= highest;
}

// Exactly as the game writes a checksum: anything else was never written by it.
bool parseChecksum(std::string_view text, int64_t& out) {
    // Exactly 16 hex digits, with no "0x" prefix. The text is read as unsigned so that all 64 bits
    // fit: "ffffffffffffffff" is stored as -1, the value hex64 writes for -1.
    if (text.size() != kChecksumDigits) return false;
    uint64_t bits = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, bits, 16);
    if (error != std::errc{} || stop != end) return false;
    out = static_cast<int64_t>(bits);
    return true;
}

std::string quoted(std::string_view text) { return platform::QuotedText(text); }

std::string placeName(tape::Position at) {
    return "step " + std::to_string(at.step) + ", poll " + std::to_string(at.poll);
}

// Holds only a view of the text, so it must not outlive the text it parses; rest_ is the offset of
// the next unread line and lineNo_ is the number of the current one.
class Parser {
public:
    Parser(std::string_view text, const std::string& name) : text_(text), name_(name) {}

    // The magic prefix is checked before truncation, so a foreign file is reported as not a replay
    // rather than as cut short.
    Recording run() {
        if (text_.empty()) failFile("empty file, not a Quendravox replay");
        std::string_view first = text_.substr(0, text_.find('\n'));
        if (first.substr(0, kMagic.size()) != kMagic) notAReplay();
        if (text_.back() != '\n') {
            lineNo_ = 1;
            for (char c : text_.substr(0, text_.size() - 1)) lineNo_ += c == '\n';
            fail("the line is cut short: the file is truncated");
        }
        while (nextLine()) {
            if (lineNo_ == 1) readVersion();
            else if (lineNo_ == 2) readSeed();
            else readBody();
        }
        // Reached only when the file is just the version line.
        if (lineNo_ < 2) failFile("the seed line is missing");
        // A recording with no end line ends at its last entry's place. A recording with neither
        // entries nor an end line keeps the default end.
        if (!recording_.ended && !recording_.entries.empty()) recording_.end = recording_.entries.back().at;
        return std::move(recording_);
    }

private:
    // failFile names only the file; fail also names the current line number.
    [[noreturn]] void failFile(const std::string& what) const { throw ReplayFileError(name_ + ": " + what); }
    [[noreturn]] void fail(const std::string& what) const {
        throw ReplayFileError(name_ + ":" + std::to_string(lineNo_) + ": " + what);
    }
    [[noreturn]] void notAReplay() const {
        failFile("not a Quendravox replay: the first line should read \"" + std::string(kMagic) + " " +
                 std::to_string(kReplayFormatVersion) + "\"");
    }

    bool nextLine() {
        if (rest_ >= text_.size()) return false;
        std::size_t newline = text_.find('\n', rest_);  // there is one: the text ends with it
        line_ = text_.substr(rest_, newline - rest_);
        rest_ = newline + 1;
        ++lineNo_;
        // The '\r' goes before the length check, so both the line and its fields are free of it.
        if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);  // written on Windows
        if (line_.size() > kLongestLine) fail("the line is too long for a replay");
        return true;
    }

    // The version is parsed within 0 to 1,000,000 so that any plausible number gets a message
    // saying it is too old or too new rather than a generic rejection.
    void readVersion() {
        auto fields = splitFields(line_);
        int64_t version = 0;
        if (fields.size() != 2 || fields[0] != kMagic || !parseDecimal(fields[1], 0, 1'000'000, version))
            notAReplay();
        // An older recording counts its places by other rules: replayed, it would go astray.
        if (version < kReplayFormatVersion)
            fail("replay format version " + std::to_string(version) +
                 " was recorded by an older version of the game and cannot be replayed; this game reads version " +
                 std::to_string(kReplayFormatVersion));
        // Only versions newer than the one this game reads reach this point.
        if (version != kReplayFormatVersion)
            fail("replay format version " + std::to_string(version) + "; this game reads version " +
                 std::to_string(kReplayFormatVersion));
    }

    void readSeed() {
        auto fields = splitFields(line_);
        // The game seeds a recording with its clock, which never reads below 0.
        const auto highest = std::numeric_limits<int64_t>::max();
        if (fields.size() != 2 || fields[0] != "seed" || !parseDecimal(fields[1], 0, highest, recording_.seed))
            fail("expected \"seed NUMBER\", a whole number of 0 or more");
    }

    // Pacing and start lines are taken before the check for the end line, so their own handlers
    // refuse them after the end.
    void readBody() {
        if (line_.empty() || line_.front() == '#') return;
        auto fields = splitFields(line_);
        if (fields.empty()) return;
        if (fields[0] == "pacing") return readPacing(fields);
        if (fields[0] == "start") return readStart(fields);
        if (recording_.ended) fail("nothing may follow the end line");
        if (fields.size() < 3) fail("expected \"STEP POLL WHAT\" and a value");

        tape::Position at;
        const int64_t most = std::numeric_limits<int64_t>::max();
        if (!parseDecimal(fields[0], 0, most, at.step)) fail(quoted(fields[0]) + " is not a step number");
        if (!parseDecimal(fields[1], 0, most, at.poll)) fail(quoted(fields[1]) + " is not a poll number");
        // Equal places are allowed, so several entries may share one poll, such as a key going
        // down and its character. Only a place before the last one is refused.
        if (at < last_) fail("the place goes back from " + placeName(last_) + " to " + placeName(at));
        last_ = at;

        if (fields[2] == "end") return readEnd(at, fields);
        const KindWord* kind = findKind(fields[2]);
        if (!kind)
            fail("unknown entry " + quoted(fields[2]) + " (clock, down, up, repeat, char, close, focus-lost, check or end)");
        // Close and focus-lost lines have three fields; every other kind has four.
        const std::size_t wanted = hasValue(kind->kind) ? 4 : 3;
        if (fields.size() != wanted) fail("expected \"" + std::string(kind->usage) + "\"");

        // Kinds without a value keep 0.
        tape::Entry entry{at, kind->kind, 0};
        if (wanted == 4) entry.value = readValue(*kind, fields[3], at);
        recording_.entries.push_back(entry);
    }

    // Refused once any entry has been read or the pacing line has already been seen. A recording
    // with no pacing line keeps Recording's default.
    void readPacing(const std::vector<std::string_view>& fields) {
        if (pacingSeen_ || !recording_.entries.empty() || recording_.ended)
            fail("the pacing line comes once, right after the seed");
        pacingSeen_ = true;
        if (fields.size() == 2 && fields[1] == pacingWord(FramePacing::DISPLAY)) recording_.pacing = FramePacing::DISPLAY;
        else if (fields.size() == 2 && fields[1] == pacingWord(FramePacing::UNPACED)) recording_.pacing = FramePacing::UNPACED;
        else fail("expected \"pacing display\" or \"pacing unpaced\"");
    }

    // Same placement rule as pacing. The room is parsed within 0 to ROOM_MONOLITH and x and y
    // within 0 to kFarthestStart; all three are whole numbers, and x and y are stored as floats.
    void readStart(const std::vector<std::string_view>& fields) {
        if (startSeen_ || !recording_.entries.empty() || recording_.ended)
            fail("the start line comes once, before the first step");
        startSeen_ = true;
        int64_t room = 0, x = 0, y = 0;
        if (fields.size() != 4 || !parseDecimal(fields[1], 0, Constants::ROOM_MONOLITH, room) ||
            !parseDecimal(fields[2], 0, kFarthestStart, x) || !parseDecimal(fields[3], 0, kFarthestStart, y))
            fail("expected \"start ROOM X Y\": a room from 0 to " + std::to_string(Constants::ROOM_MONOLITH) +
                 " and a place in it, whole world pixels from 0 to " + std::to_string(kFarthestStart));
        recording_.start = {static_cast<int32_t>(room), static_cast<float>(x), static_cast<float>(y)};
    }

    int64_t readValue(const KindWord& kind, std::string_view text, tape::Position at) {
        int64_t value = 0;
        switch (kind.kind) {
        case tape::Kind::CLOCK:
            if (!parseDecimal(text, 0, kLatestClock, value)) fail(quoted(text) + " is not a clock reading in ms");
            // The clock is compared only with the previous clock entry; clockSeen_ lets the first
            // reading be any allowed value, 0 included.
            if (clockSeen_ && value < clock_)
                fail("the clock goes back from " + std::to_string(clock_) + " to " + std::to_string(value));
            clockSeen_ = true;
            clock_ = value;
            return value;
        case tape::Kind::KEY_DOWN:
        case tape::Kind::KEY_UP:
        case tape::Kind::KEY_REPEAT:
            if (!parseDecimal(text, 1, kLargestKeyCode, value))
                fail(quoted(text) + " is not a key code (1 to " + std::to_string(kLargestKeyCode) + ")");
            return value;
        case tape::Kind::CHAR:
            if (!parseDecimal(text, 1, kLargestCharacter, value)) fail(quoted(text) + " is not a character code");
            return value;
        case tape::Kind::CHECK:
            if (!parseChecksum(text, value)) fail(quoted(text) + " is not a checksum (16 hex digits)");
            // Because places never go back, check steps arrive in ascending order, so comparing
            // with the previous check's step is enough to find a duplicate. Step 0 is refused, so
            // lastCheckStep_'s starting 0 can never match a real check.
            if (at.step == 0) fail("a check follows a logic step, and step 0 is none");
            if (at.step == lastCheckStep_) fail("a second check for step " + std::to_string(at.step));
            lastCheckStep_ = at.step;
            return value;
        case tape::Kind::CLOSE:
        case tape::Kind::FOCUS_LOST:
            break;
        }
        return value;
    }

    // The place was already checked against the previous place in readBody. Once ended is set, any
    // later entry line fails.
    void readEnd(tape::Position at, const std::vector<std::string_view>& fields) {
        if (fields.size() != 4 || !parseChecksum(fields[3], recording_.endCheck))
            fail("expected \"STEP POLL end CHECKSUM\", the checksum in 16 hex digits");
        recording_.ended = true;
        recording_.end = at;
    }

    std::string_view text_;
    std::string name_;
    std::size_t rest_ = 0;
    std::string_view line_;
    int lineNo_ = 0;
    Recording recording_;
    tape::Position last_;
    bool clockSeen_ = false;
    bool pacingSeen_ = false;
    bool startSeen_ = false;
    int64_t clock_ = 0;
    int64_t lastCheckStep_ = 0;
};

// Writes the value's 64 bits as unsigned, zero-padded to 16 lower-case hex digits; the 17th byte
// holds snprintf's terminator. For example, 255 becomes "00000000000000ff".
std::string hex64(int64_t value) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016" PRIx64, static_cast<uint64_t>(value));
    return digits;
}

std::string placeFields(tape::Position at) { return std::to_string(at.step) + " " + std::to_string(at.poll); }

}  // namespace

Recording parseRecording(std::string_view text, const std::string& name) { return Parser(text, name).run(); }

// Faults found while reading become one-line ReplayFileErrors. Any fault without a case of its own
// is reported as the file not opening, with the reader's reason.
Recording readRecordingFile(const std::string& path) {
    // A line of a recording is short: one that goes on is refused as soon as it is read that far,
    // not after all of it (it may be /dev/zero). The '\r' of a file written on Windows may follow.
    const platform::FileRead read = platform::ReadBoundedFile(path, {kLargestRecording, kLongestLine + 1});
    switch (read.fault) {
    case platform::FileFault::NONE: return parseRecording(read.text, path);
    case platform::FileFault::LINE_TOO_LONG:
        throw ReplayFileError(path + ":" + std::to_string(read.line) + ": the line is too long for a replay");
    case platform::FileFault::TOO_LARGE: throw ReplayFileError(path + ": " + read.why + ", too large for a replay");
    default: throw ReplayFileError(path + ": cannot open: " + read.why);
    }
}

// The version, seed and pacing lines are always written. The start line is written only when start
// differs from the default, with x and y rounded to the nearest whole pixel: 29.6 becomes 30. The
// parser reads them back as whole numbers.
std::string replayHeader(int64_t seed, FramePacing pacing, const StartPoint& start) {
    std::string header = std::string(kMagic) + " " + std::to_string(kReplayFormatVersion) + "\nseed " +
                         std::to_string(seed) + "\npacing " + std::string(pacingWord(pacing)) + "\n";
    // Whole world pixels, as every room's start is.
    if (start != StartPoint{})
        header += "start " + std::to_string(start.room) + " " + std::to_string(std::lround(start.x)) + " " +
                  std::to_string(std::lround(start.y)) + "\n";
    return header;
}

// A check value is written in hex and every other value in decimal; close and focus-lost lines get
// no value. For example, an entry at step 0, poll 212, KEY_DOWN 90 becomes "0 212 down 90\n".
std::string replayLine(const tape::Entry& entry) {
    std::string line = placeFields(entry.at);
    line += ' ';
    line += wordOf(entry.kind).word;
    if (hasValue(entry.kind)) {
        line += ' ';
        line += entry.kind == tape::Kind::CHECK ? hex64(entry.value) : std::to_string(entry.value);
    }
    line += '\n';
    return line;
}

std::string replayEndLine(tape::Position at, int64_t check) { return placeFields(at) + " end " + hex64(check) + "\n"; }
