#pragma once
// The replay file: plain text, one happening a line, small enough to attach to a bug report
// and plain enough to read.
//
//   quendravox-replay 2          format and version
//   seed 745213                  what the random numbers were seeded with
//   pacing display               the loop it was played on: display or unpaced (unpaced if absent)
//   start 5 30 500               where play began: room, x, y (where a new game begins if absent)
//   0 0 clock 482                STEP POLL clock MS: the clock reads MS from here on
//   0 212 down 90                STEP POLL down|up|repeat KEY: a key event (virtual-key code)
//   0 212 char 122               STEP POLL char CODE: a typed character
//   60 14 check 5e1f03a2c4d7b690 STEP POLL check SUM: the world's checksum after step 60
//   4211 9 close                 STEP POLL close: the window's close button
//   4211 12 end 9a0c6f11d2e3b457 STEP POLL end SUM: where the game ended, and its checksum
//
// Places (STEP POLL) never go back, nor does the clock. Blank lines and lines starting with
// '#' are ignored. A recording without its end line was cut off (the game crashed or was
// killed): it replays up to its last line.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_point.h"
#include "platform/platform.h"
#include "replay/replay_tape.h"

// 2: the keyboard is looked at once a pass of each loop, not at every query of it.
constexpr int kReplayFormatVersion = 2;

struct Recording {
    int64_t seed = 0;
    FramePacing pacing = FramePacing::UNPACED;  // recordings from before paced play have no pacing line
    StartPoint start;                           // a game begun elsewhere than a new game's place says so
    std::vector<tape::Entry> entries;  // clock, input and check lines, in file order
    bool ended = false;                // the end line is there: the recording is whole
    tape::Position end;                // where the game ended; when cut off, its last line
    int64_t endCheck = 0;              // the world's checksum at the end (when ended)
};

// One line that names the file and, where it applies, the line: "name:LINE: what is wrong".
struct ReplayFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `name` only goes into error messages.
Recording parseRecording(std::string_view text, const std::string& name);
Recording readRecordingFile(const std::string& path);

// The lines a recording is written in, each with its newline.
std::string replayHeader(int64_t seed, FramePacing pacing, const StartPoint& start = StartPoint{});
std::string replayLine(const tape::Entry& entry);
std::string replayEndLine(tape::Position at, int64_t check);
