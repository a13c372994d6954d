// A page has no stop signals and no display connection to lose: the browser closes the tab.

#include "platform/system/display_loss.h"
#include "platform/system/exit_status.h"
#include "platform/system/stop_signals.h"

#include <cstdlib>

namespace platform {

bool StopRequested() { return false; }

void WatchForDisplayLoss() {}

void EndOnLostDisplay() { std::_Exit(ExitStatus::LOST_DISPLAY); }

}  // namespace platform

void InstallStopSignals() {}
