#pragma once
// The program's command line:
//   quendravox [--start-room ROOM]
// ROOM is drillpod, graveyard, techtree, wastes, caves or monolith: play then begins in that
// room, with the robot where a player arrives in it. Without options a new game begins in the
// Drillpod.

#include <string>
#include <vector>

#include "app/start_point.h"

struct CommandLine {
    StartPoint start;   // where play begins
    std::string error;  // one line saying what was not understood; empty when all was
};

// `args`: the arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& args);
