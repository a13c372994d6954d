#pragma once
// The program's exit statuses, one per kind of ending (the README lists them for players and
// scripts). A failure also prints one line on stderr saying what went wrong.

namespace ExitStatus {
constexpr int NORMAL = 0;            // the player quit, the game was completed, or a stop signal
constexpr int REPLAY_DIVERGED = 1;   // a replayed game no longer followed its recording
constexpr int BAD_COMMAND_LINE = 2;  // a bad command line or an unreadable input file
constexpr int NO_DISPLAY = 3;        // no window could be opened
constexpr int LOST_DISPLAY = 4;      // the connection to the display broke while running
constexpr int BROKEN_ASSET = 5;      // an embedded picture or sound is missing or does not decode
constexpr int AUTOPILOT_LOST = 6;    // the autopilot did not win the game (--autopilot)
}  // namespace ExitStatus
