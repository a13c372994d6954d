#pragma once
// The end of the game when the connection to the display breaks (the X server stopped, the
// desktop session ended, a remote display dropped). Xlib's own handler would call exit(),
// whose exit handlers then tear down a window over the dead connection and can wait for it
// forever; ours prints one line and leaves at once, running nothing else.

namespace platform {

// Makes a broken display connection end the game through EndOnLostDisplay, and keeps a write
// to a closed connection from killing the game by SIGPIPE before that can happen. Safe to
// call more than once (the window system may install its own handler when it starts).
void WatchForDisplayLoss();

// Prints "Quendravox: lost the connection to the display" and ends the process with
// ExitStatus::LOST_DISPLAY, or quietly with ExitStatus::NORMAL when a stop signal had already
// asked the game to end. Runs no exit handler and no destructor. Async-signal-safe.
[[noreturn]] void EndOnLostDisplay();

}  // namespace platform
