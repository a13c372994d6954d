#include "app/command_line.h"

#include <array>
#include <string_view>

namespace {

constexpr std::string_view kStartRoom = "--start-room";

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

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::string_view room;
        if (arg == kStartRoom) {
            if (i + 1 == args.size()) {
                line.error = "--start-room needs a room: " + roomNames();
                return line;
            }
            room = args[++i];
        } else if (arg.starts_with(kStartRoom) && arg.size() > kStartRoom.size() && arg[kStartRoom.size()] == '=') {
            room = arg.substr(kStartRoom.size() + 1);
        } else {
            line.error = "unknown option \"" + std::string(arg) + "\" (usage: quendravox [--start-room ROOM])";
            return line;
        }
        if (!startInRoom(room, line.start)) {
            line.error = "no room called \"" + std::string(room) + "\"; the rooms are " + roomNames();
            return line;
        }
    }
    return line;
}
