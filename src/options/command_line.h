#pragma once
// The program's command line; usageText() lists every option. Without options a new game
// begins in the Drillpod, in a window of the size the player last chose (800 x 600 at first).

#include <string>
#include <vector>

#include "app/start_point.h"

struct CommandLine {
    StartPoint start;         // where play begins
    bool help = false;        // --help: print the usage and end
    bool version = false;     // --version: print the version and end
    bool fullscreen = false;  // --fullscreen
    int windowScale = 0;      // --window-scale N: screen pixels per art pixel; 0 = as the settings say
    bool unpaced = false;     // --unpaced: the loop of old, not paced to the display
    std::string error;        // one line saying what was not understood; empty when all was
    bool showUsage = false;   // with `error`: an option the game does not know, so show them all
    bool demo = false;        // --demo: the autopilot plays in the window at real speed
    bool loop = false;        // --loop: with --demo, a new game from the title after every ending
    bool autopilot = false;   // --autopilot: it plays without a window, in virtual time
    int seed = 1;             // --seed: random numbers of an --autopilot game
    int stepMs = 16;          // --step: ms of program time per logic step of an --autopilot game
    std::string timingLog;    // --timing-log FILE: write how fast the game ran into FILE at its end
    std::string recordTo;     // --record FILE: play in the window and record the game into FILE
    std::string replayFrom;   // --replay FILE: watch the game recorded in FILE again
    bool headless = false;    // --headless: with --replay, without a window, as fast as it goes
};

// `args`: the arguments after the program's name. Every option that takes a value takes it as
// "--name VALUE" or as "--name=VALUE". Options that do not go together are one line of `error`.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// Every option, one line each, ready to print.
std::string usageText();

// "Quendravox" and the version number.
std::string versionText();
