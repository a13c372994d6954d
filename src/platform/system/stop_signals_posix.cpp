#include "platform/system/stop_signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>

#include "platform/system/exit_status.h"

namespace platform {
namespace {

std::atomic<int> g_stopSignals{0};
timer_t g_graceTimer{};
bool g_graceTimerMade = false;

// The grace is a timer, not a waiting thread: a thread started this early would make every
// later stdio and allocation call of the process take locks, the window system's start-up
// included. Arming a timer is safe in a signal handler.
void OnStopSignal(int) {
    if (g_stopSignals.fetch_add(1) > 0) _exit(ExitStatus::NORMAL);
    if (!g_graceTimerMade) {
        alarm(1);  // no timer to be had: a coarser grace
        return;
    }
    itimerspec grace{};
    grace.it_value = {kStopGraceMs / 1000, (kStopGraceMs % 1000) * 1000000};
    timer_settime(g_graceTimer, 0, &grace, nullptr);
}

// The grace is over and the game is still there: end it without the exit handlers, which
// could block on the same unanswering window system.
void OnGraceOver(int) { _exit(ExitStatus::NORMAL); }

}  // namespace

bool StopRequested() { return g_stopSignals.load() > 0; }

}  // namespace platform

void InstallStopSignals() {
    using namespace platform;
    static_assert(std::atomic<int>::is_always_lock_free);
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    static bool installed = false;
    if (!installed) {
        installed = true;
        action.sa_handler = OnGraceOver;
        sigaction(SIGALRM, &action, nullptr);
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGALRM;
        g_graceTimerMade = timer_create(CLOCK_MONOTONIC, &event, &g_graceTimer) == 0;
    }
    action.sa_handler = OnStopSignal;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}
