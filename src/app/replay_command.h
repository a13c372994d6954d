#pragma once
// The command line of record and replay:
//   quendravox --record FILE              play in the window and record the game into FILE
//   quendravox --replay FILE              play FILE back in the window, in real time
//   quendravox --replay FILE --headless   play it back without a window, as fast as it goes
// A bad command line, or a recording that cannot be read, prints one line and gives
// ExitStatus::BAD_COMMAND_LINE; a replay that leaves its recording gives REPLAY_DIVERGED.

#include <stdexcept>
#include <string>
#include <vector>

struct ReplayOptions {
    std::string recordTo;    // --record FILE
    std::string replayFrom;  // --replay FILE
    bool headless = false;   // --headless
};

struct CommandLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `args`: the command line without the program name. Throws CommandLineError.
ReplayOptions parseReplayOptions(const std::vector<std::string>& args);

// Parses and runs; returns the exit status.
int runReplayCommand(const std::vector<std::string>& args);
