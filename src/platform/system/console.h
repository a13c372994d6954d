#pragma once
// The program's text output (--help, --version, the autopilot's report, every error line) goes
// to the terminal it was started from.

namespace platform {

// Called first thing in main. On Windows the game is a windowed program, so a double-click
// opens no console; started from a console, it writes into that one instead. Elsewhere the
// standard streams are already the terminal's, and nothing changes.
void UseStartingConsole();

}  // namespace platform
