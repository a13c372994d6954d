#include "platform/stop_signals.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>

#include "platform/exit_status.h"

namespace platform {
namespace {

std::atomic<int> g_stopSignals{0};
sem_t g_graceStart;  // posted by the first signal; sem_post is safe in a signal handler

void OnStopSignal(int) {
    if (g_stopSignals.fetch_add(1) > 0) _exit(ExitStatus::NORMAL);
    sem_post(&g_graceStart);
}

// Waits for the first signal, then for the grace; if the game is still there, ends it without
// the exit handlers, which could block on the same unanswering window system.
void KeepGrace() {
    while (sem_wait(&g_graceStart) != 0) {
    }
    timespec grace{kStopGraceMs / 1000, (kStopGraceMs % 1000) * 1000000};
    while (nanosleep(&grace, &grace) != 0) {
    }
    _exit(ExitStatus::NORMAL);
}

}  // namespace

bool StopRequested() { return g_stopSignals.load() > 0; }

}  // namespace platform

void InstallStopSignals() {
    using namespace platform;
    static_assert(std::atomic<int>::is_always_lock_free);
    sem_init(&g_graceStart, 0, 0);
    std::thread(KeepGrace).detach();
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}
