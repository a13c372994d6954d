#include "platform/system/display_loss.h"

#include <windows.h>

#include "platform/system/exit_status.h"
#include "platform/system/stop_signals.h"

namespace platform {

// Windows keeps no connection to a display that could break under a running program: what
// comes nearest, the graphics device being reset or removed (a driver update or crash, a
// remote session taking over), reaches the window as a renderer reset, and the game draws on
// with its pictures made afresh. Nothing to watch here.
void WatchForDisplayLoss() {}

void EndOnLostDisplay() {
    if (StopRequested()) TerminateProcess(GetCurrentProcess(), ExitStatus::NORMAL);
    static const char kLine[] = "Quendravox: lost the connection to the display\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), kLine, sizeof kLine - 1, &written, nullptr);
    TerminateProcess(GetCurrentProcess(), ExitStatus::LOST_DISPLAY);
    for (;;) Sleep(INFINITE);  // TerminateProcess on our own process does not return
}

}  // namespace platform
