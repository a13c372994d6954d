#pragma once
// Record and replay, as the command line asks (options/command_line.h):
//   quendravox --record FILE              play in the window and record the game into FILE
//   quendravox --record FILE --start-room monolith   the same, begun in the Monolith
//   quendravox --replay FILE              play FILE back in the window, in real time
//   quendravox --replay FILE --headless   play it back without a window, as fast as it goes
// A recording that cannot be read, or a file that cannot be written, prints one line and gives
// ExitStatus::BAD_COMMAND_LINE before any play; a replay that leaves its recording gives
// REPLAY_DIVERGED.

#include <string>

#include "app/start_point.h"

struct ReplayOptions {
    std::string recordTo;    // --record FILE
    std::string replayFrom;  // --replay FILE
    bool headless = false;   // --headless
    StartPoint start = {};   // --start-room ROOM, where a recorded game begins
};

// Runs the replay, or the recorded game; returns the exit status.
int runReplayCommand(const ReplayOptions& options);
