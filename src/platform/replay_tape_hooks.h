#pragma once
// Where the platform's own calls meet the tape (replay_tape.h). With no tape running each
// hook does just what the call did without it.

#include <cstdint>

namespace platform {
class Backend;
}

namespace tape {

// One look at the outside world: pumps the backend's window messages; with a tape running,
// also writes down or hands over what happens at this place.
void Poll(platform::Backend& backend);
// WaitForKey's pause between two polls; a replay never needs to wait for a key.
void WaitBetweenPolls(platform::Backend& backend);
void Sleep(platform::Backend& backend, int ms);
int64_t Clock(platform::Backend& backend);
int64_t Seed(int64_t asked);
// Whether the game is to see a stop signal (SIGTERM and the like) itself. While a tape runs it
// never does: a recording takes the signal down as the close button at the poll that saw it,
// and a replay shows only what was recorded (a signal stops the replay instead).
bool StopRequested();

}  // namespace tape
