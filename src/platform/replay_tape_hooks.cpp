/*
 * Each tape call goes to the hooks that InstallHooks stored, when a tape runs, and otherwise to
 * the backend's own call. With no hooks installed, Seed hands back the asked seed unchanged and
 * StopRequested asks the platform's stop signals directly.
 */
#include "platform/replay_tape_hooks.h"

#include "platform/backend.h"
#include "platform/installed.h"
#include "platform/system/stop_signals.h"

namespace tape {

// The stored pointer is read afresh by every later call, so installing or clearing hooks takes
// effect at the very next poll, sleep or clock read.
void InstallHooks(Hooks* hooks) { Installed<Hooks>() = hooks; }

void Poll(platform::Backend& backend) {
    if (Hooks* hooks = Installed<Hooks>()) hooks->Poll(backend);
    else backend.PumpEvents();
}

void WaitBetweenPolls(platform::Backend& backend) {
    if (Hooks* hooks = Installed<Hooks>()) hooks->WaitBetweenPolls(backend);
    else backend.WaitBetweenPolls();
}

void Sleep(platform::Backend& backend, int ms) {
    if (Hooks* hooks = Installed<Hooks>()) hooks->Sleep(backend, ms);
    else backend.SleepMs(ms);
}

int64_t Clock(platform::Backend& backend) {
    Hooks* hooks = Installed<Hooks>();
    return hooks ? hooks->Clock(backend) : backend.ClockMs();
}

int64_t Seed(int64_t asked) {
    Hooks* hooks = Installed<Hooks>();
    return hooks ? hooks->Seed(asked) : asked;
}

bool StopRequested() {
    Hooks* hooks = Installed<Hooks>();
    return hooks ? hooks->StopRequested() : platform::StopRequested();
}

}  // namespace tape
