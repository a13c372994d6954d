#include "platform/system/stop_signals.h"

#include <windows.h>

#include <atomic>

#include "platform/system/exit_status.h"

namespace platform {
namespace {

std::atomic<int> g_stopSignals{0};

// Windows tells a program to stop through its console: Ctrl+C, Ctrl+Break, the console window
// closed, the user logging off or the machine shutting down. Each comes on a thread of its own,
// and for the console's close the process is ended as soon as the handler returns; so the
// handler itself waits out the grace, then ends the game if it is still there, skipping the exit
// handlers as the POSIX build does.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: break;
    default: return FALSE;
    }
    if (g_stopSignals.fetch_add(1) > 0) TerminateProcess(GetCurrentProcess(), ExitStatus::NORMAL);
    Sleep(static_cast<DWORD>(kStopGraceMs));
    TerminateProcess(GetCurrentProcess(), ExitStatus::NORMAL);
    return TRUE;
}

}  // namespace

bool StopRequested() { return g_stopSignals.load() > 0; }

}  // namespace platform

void InstallStopSignals() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    SetConsoleCtrlHandler(platform::OnConsoleEvent, TRUE);
}
