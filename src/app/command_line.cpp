#include "app/command_line.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {

constexpr std::string_view kStartRoom = "--start-room";
constexpr std::string_view kSeed = "--seed";
constexpr std::string_view kStep = "--step";
constexpr std::string_view kUsage =
    "usage: quendravox [--start-room ROOM] [--demo | --autopilot [--seed N] [--step MS]]";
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

// `arg` is `option` followed by '=' and a value: the value.
bool attachedValue(std::string_view arg, std::string_view option, std::string_view& value) {
    if (!arg.starts_with(option) || arg.size() <= option.size() || arg[option.size()] != '=') return false;
    value = arg.substr(option.size() + 1);
    return true;
}

// A whole number from `lowest` to `highest`, nothing else.
bool parseNumber(std::string_view text, int lowest, int highest, int& number) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < lowest || parsed > highest) return false;
    number = parsed;
    return true;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool numbersGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--demo") {
            line.demo = true;
            continue;
        }
        if (arg == "--autopilot") {
            line.autopilot = true;
            continue;
        }
        std::string_view value;
        std::string_view option;
        for (std::string_view known : {kStartRoom, kSeed, kStep}) {
            if (arg == known) {
                option = known;
                if (i + 1 == args.size()) {
                    line.error = std::string(known) +
                                 (known == kStartRoom ? " needs a room: " + roomNames() : " needs a number");
                    return line;
                }
                value = args[++i];
            } else if (attachedValue(arg, known, value)) {
                option = known;
            }
        }
        if (option.empty()) {
            line.error = "unknown option \"" + std::string(arg) + "\" (" + std::string(kUsage) + ")";
            return line;
        }
        if (option == kStartRoom && !startInRoom(value, line.start)) {
            line.error = "no room called \"" + std::string(value) + "\"; the rooms are " + roomNames();
            return line;
        }
        if (option == kSeed && !parseNumber(value, 0, 2147483647, line.seed)) {
            line.error = "--seed needs a whole number of 0 or more, not \"" + std::string(value) + "\"";
            return line;
        }
        if (option == kStep && !parseNumber(value, 1, kLongestStepMs, line.stepMs)) {
            line.error = "--step needs a whole number of ms from 1 to 100, not \"" + std::string(value) + "\"";
            return line;
        }
        numbersGiven = numbersGiven || option != kStartRoom;
    }
    if (line.demo && line.autopilot) line.error = "--demo plays in the window, --autopilot without one: pick one";
    else if (numbersGiven && !line.autopilot) line.error = "--seed and --step go with --autopilot";
    return line;
}
