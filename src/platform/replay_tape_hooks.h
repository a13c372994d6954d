#pragma once
// Where the platform's own calls meet a recording or a replay (the tape). A tape installs its
// hooks while it runs; with none installed each call does just what it did without one.

#include <cstdint>

namespace platform {
class Backend;
}

namespace tape {

class Hooks {
public:
    virtual ~Hooks() = default;
    virtual void Poll(platform::Backend& backend) = 0;
    virtual void WaitBetweenPolls(platform::Backend& backend) = 0;
    virtual void Sleep(platform::Backend& backend, int ms) = 0;
    virtual int64_t Clock(platform::Backend& backend) = 0;
    virtual int64_t Seed(int64_t asked) = 0;
    virtual bool StopRequested() = 0;
};

// nullptr: no tape runs.
void InstallHooks(Hooks* hooks);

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
