#include "platform/system/display_loss.h"

#include <X11/Xlib.h>
#include <csignal>
#include <unistd.h>

#include "platform/system/exit_status.h"
#include "platform/system/stop_signals.h"

namespace platform {
namespace {

int OnDisplayIoError(Display*) { EndOnLostDisplay(); }

}  // namespace

void WatchForDisplayLoss() {
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(OnDisplayIoError);
}

void EndOnLostDisplay() {
    // The player had already asked to end: losing the display on the way out is no failure.
    if (StopRequested()) _exit(ExitStatus::NORMAL);
    static const char kLine[] = "Quendravox: lost the connection to the display\n";
    ssize_t written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    (void)written;  // nothing more can be done if stderr is gone too
    _exit(ExitStatus::LOST_DISPLAY);
}

}  // namespace platform
