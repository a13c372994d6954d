#include "options/command_line.h"

#include <array>
#include <string_view>

#include "platform/system/quoted_text.h"
#include "platform/system/whole_number.h"
#include "settings/settings.h"

#ifndef QV_VERSION
#define QV_VERSION "0"
#endif

namespace {

// One line per option; the columns line up so the block reads as a table.
constexpr std::string_view kUsage =
    "usage: quendravox [OPTION]...\n"
    "  --start-room ROOM      begin play in ROOM: drillpod, graveyard, techtree, wastes, caves or monolith\n"
    "  --fullscreen           play in borderless fullscreen (Alt+Enter or F11 switches at any time)\n"
    "  --window-scale N       a window of N screen pixels per art pixel, 400N x 300N (1 to 8; 2 is 800 x 600)\n"
    "  --unpaced              do not pace play to the display: a logic step on every pass, as fast as the\n"
    "                         machine goes, a frame drawn at most every 2 ms (uses a whole core)\n"
    "  --record FILE          play as usual and record the game into FILE\n"
    "  --replay FILE          watch the game recorded in FILE again, in real time\n"
    "  --headless             with --replay FILE: replay without a window, as fast as it goes\n"
    "  --demo                 let the autopilot play the game in the window, at real speed\n"
    "  --loop                 with --demo: after the ending, play again from the title, until stopped\n"
    "  --autopilot            let the autopilot play without a window, in virtual time, and report\n"
    "  --seed N               with --autopilot: seed the random numbers from N (1 unless given)\n"
    "  --step MS              with --autopilot: MS ms of game time per logic step (1 to 100; 16 unless given)\n"
    "  --timing-log FILE      at the end, write into FILE the ms to the title's first frame, the frames\n"
    "                         per second of play, the CPU it took, how evenly the frames went out, when the\n"
    "                         frame after each key went out and the peak memory, one \"name value\" per line\n"
    "  --help                 print this list and end\n"
    "  --version              print the version and end\n";

constexpr std::string_view kStartRoom = "--start-room";
constexpr std::string_view kWindowScale = "--window-scale";
constexpr std::string_view kSeed = "--seed";
constexpr std::string_view kTimingLog = "--timing-log";
constexpr std::string_view kStep = "--step";
constexpr std::string_view kRecord = "--record";
constexpr std::string_view kReplay = "--replay";
constexpr int kLongestStepMs = 100;

struct NamedStart {
    std::string_view name;
    StartPoint start;
};

// Each room with the place a player arrives at: the Drillpod as a new game begins, the
// Graveyard at the top of the jump pad's leap, the others just inside the exit from the room
// before, on a row of the floor that every room has.
constexpr std::array<NamedStart, 6> kRooms{{
    {"drillpod", {Constants::ROOM_DRILLPOD, 388, 450}},
    {"graveyard", {Constants::ROOM_GRAVEYARD, 397, 532}},
    {"techtree", {Constants::ROOM_TECHTREE, 20, 500}},
    {"wastes", {Constants::ROOM_WASTES, 20, 500}},
    {"caves", {Constants::ROOM_CAVES, 30, 500}},
    {"monolith", {Constants::ROOM_MONOLITH, 30, 500}},
}};

std::string roomNames() {
    std::string names;
    for (const NamedStart& room : kRooms) {
        if (!names.empty()) names += ", ";
        names += room.name;
    }
    return names;
}

// The start in the room called `name`; false for a name no room has.
bool startInRoom(std::string_view name, StartPoint& start) {
    for (const NamedStart& room : kRooms) {
        if (room.name != name) continue;
        start = room.start;
        return true;
    }
    return false;
}

// Reads an option that takes a value, as "--name VALUE" or "--name=VALUE". False when `arg`
// is not that option; `missing` is set when the value is not there.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string_view& value,
               bool& missing) {
    const std::string_view arg = args[i];
    if (arg == name) {
        missing = i + 1 == args.size();
        if (!missing) value = args[++i];
        return true;
    }
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}

// The options without a value: each turns one field of CommandLine on.
struct Switch {
    std::string_view name;
    bool CommandLine::*field;
};

constexpr std::array<Switch, 9> kSwitches{{
    {"--help", &CommandLine::help},
    {"-h", &CommandLine::help},
    {"--version", &CommandLine::version},
    {"--fullscreen", &CommandLine::fullscreen},
    {"--unpaced", &CommandLine::unpaced},
    {"--demo", &CommandLine::demo},
    {"--loop", &CommandLine::loop},
    {"--autopilot", &CommandLine::autopilot},
    {"--headless", &CommandLine::headless},
}};

// Turns on the field of the switch called `arg`; false when no switch has that name.
bool turnOnSwitch(std::string_view arg, CommandLine& line) {
    for (const Switch& option : kSwitches) {
        if (option.name != arg) continue;
        line.*option.field = true;
        return true;
    }
    return false;
}

// What the command line named, beyond what CommandLine keeps.
struct Given {
    std::string_view autopilotNumber;  // --seed or --step, the first of them given
    bool startRoom = false;
};

std::string quotedValue(bool missing, std::string_view value) {
    return missing ? std::string() : ", not " + platform::QuotedText(value);
}

// A file for --record or --replay: given once, and not another option.
void takeFile(std::string_view option, std::string_view value, bool missing, std::string& into, std::string& error) {
    if (!into.empty()) error = std::string(option) + " is given twice";
    else if (missing || value.empty() || value.starts_with("--")) error = std::string(option) + " needs a file name";
    else into = std::string(value);
}

// Reads the option at args[i] (and its value, moving i past it); a fault goes into line.error.
void readOption(const std::vector<std::string>& args, std::size_t& i, CommandLine& line, Given& given) {
    const std::string_view arg = args[i];
    if (turnOnSwitch(arg, line)) return;
    std::string_view value;
    bool missing = false;
    if (takeValue(args, i, kSeed, value, missing)) {
        if (missing || !platform::ParseWholeNumber(value, 0, 2147483647, line.seed))
            line.error = "--seed needs a whole number of 0 or more" + quotedValue(missing, value);
        if (given.autopilotNumber.empty()) given.autopilotNumber = kSeed;
    } else if (takeValue(args, i, kStep, value, missing)) {
        if (missing || !platform::ParseWholeNumber(value, 1, kLongestStepMs, line.stepMs))
            line.error = "--step needs a whole number of ms from 1 to 100" + quotedValue(missing, value);
        if (given.autopilotNumber.empty()) given.autopilotNumber = kStep;
    } else if (takeValue(args, i, kTimingLog, value, missing)) {
        if (missing || value.empty()) line.error = "--timing-log needs a file to write to";
        else line.timingLog = std::string(value);
    } else if (takeValue(args, i, kRecord, value, missing)) {
        takeFile(kRecord, value, missing, line.recordTo, line.error);
    } else if (takeValue(args, i, kReplay, value, missing)) {
        takeFile(kReplay, value, missing, line.replayFrom, line.error);
    } else if (takeValue(args, i, kStartRoom, value, missing)) {
        given.startRoom = true;
        if (missing) line.error = "--start-room needs a room: " + roomNames();
        else if (!startInRoom(value, line.start))
            line.error = "no room called " + platform::QuotedText(value) + "; the rooms are " + roomNames();
    } else if (takeValue(args, i, kWindowScale, value, missing)) {
        constexpr int kLargest = platform::kLargestWindowScale;
        if (missing || !platform::ParseWholeNumber(value, 1, kLargest, line.windowScale)) {
            line.error = "--window-scale needs a whole number from 1 to " + std::to_string(kLargest) +
                         quotedValue(missing, value);
            line.windowScale = 0;
        }
    } else {
        line.error = "unknown option " + platform::QuotedText(arg);
        line.showUsage = true;
    }
}

std::string notTogether(std::string_view one, std::string_view other) {
    return std::string(one) + " and " + std::string(other) + " do not go together";
}

// One line about options that do not go together; "" when all do.
std::string conflictIn(const CommandLine& line, const Given& given) {
    // The ways of playing: one at a time.
    std::vector<std::string_view> ways;
    if (line.demo) ways.push_back("--demo");
    if (line.autopilot) ways.push_back("--autopilot");
    if (!line.recordTo.empty()) ways.push_back(kRecord);
    if (!line.replayFrom.empty()) ways.push_back(kReplay);
    if (ways.size() > 1) return notTogether(ways[0], ways[1]);
    const std::string_view way = ways.empty() ? std::string_view() : ways[0];

    // Options that change one way of playing, and mean nothing to the others.
    struct Needs {
        std::string_view option;
        bool given;
        std::string_view way, usage;
    };
    const Needs needs[] = {
        {"--loop", line.loop, "--demo", "--demo"},
        {given.autopilotNumber, !given.autopilotNumber.empty(), "--autopilot", "--autopilot"},
        {"--headless", line.headless, kReplay, "--replay FILE"},
    };
    for (const Needs& n : needs)
        if (n.given && way != n.way)
            return std::string(n.option) + " goes with " + std::string(n.usage) +
                   (way.empty() ? std::string() : ", not " + std::string(way));

    // The timing log measures the window's frames, and a replay begins where its recording did.
    const bool recordsOrReplays = !line.recordTo.empty() || !line.replayFrom.empty();
    if (!line.timingLog.empty() && (line.autopilot || recordsOrReplays)) return notTogether(kTimingLog, way);
    if (given.startRoom && !line.replayFrom.empty()) return notTogether(kStartRoom, way);
    return "";
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    Given given;
    for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) readOption(args, i, line, given);
    if (line.error.empty()) line.error = conflictIn(line, given);
    return line;
}

std::string usageText() { return std::string(kUsage); }

std::string versionText() { return std::string("Quendravox ") + QV_VERSION; }
