#include "platform/replay_tape_hooks.h"

#include "platform/backend.h"
#include "platform/system/stop_signals.h"

namespace tape {
namespace {

Hooks*& Installed() {
    static Hooks* hooks = nullptr;
    return hooks;
}

}  // namespace

void InstallHooks(Hooks* hooks) { Installed() = hooks; }

void Poll(platform::Backend& backend) {
    if (Hooks* hooks = Installed()) hooks->Poll(backend);
    else backend.PumpEvents();
}

void WaitBetweenPolls(platform::Backend& backend) {
    if (Hooks* hooks = Installed()) hooks->WaitBetweenPolls(backend);
    else backend.WaitBetweenPolls();
}

void Sleep(platform::Backend& backend, int ms) {
    if (Hooks* hooks = Installed()) hooks->Sleep(backend, ms);
    else backend.SleepMs(ms);
}

int64_t Clock(platform::Backend& backend) {
    Hooks* hooks = Installed();
    return hooks ? hooks->Clock(backend) : backend.ClockMs();
}

int64_t Seed(int64_t asked) {
    Hooks* hooks = Installed();
    return hooks ? hooks->Seed(asked) : asked;
}

bool StopRequested() {
    Hooks* hooks = Installed();
    return hooks ? hooks->StopRequested() : platform::StopRequested();
}

}  // namespace tape
