#pragma once
// The program's command line:
//   quendravox [--start-room ROOM] [--demo | --autopilot [--seed N] [--step MS]]
// ROOM is drillpod, graveyard, techtree, wastes, caves or monolith: play then begins in that
// room, with the robot where a player arrives in it. Without options a new game begins in the
// Drillpod. --demo lets the autopilot play in the window at real speed; --autopilot lets it
// play without a window in virtual time, with the random numbers seeded from N (1 unless
// given) and logic steps of MS ms (16 unless given, 1 to 100), and prints how it went.

#include <string>
#include <vector>

#include "app/start_point.h"

struct CommandLine {
    StartPoint start;   // where play begins
    bool demo = false;       // --demo
    bool autopilot = false;  // --autopilot
    int seed = 1;            // --seed: random numbers of an --autopilot game
    int stepMs = 16;         // --step: ms of program time per logic step of an --autopilot game
    std::string error;  // one line saying what was not understood; empty when all was
};

// `args`: the arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& args);
