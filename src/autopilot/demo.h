#pragma once
// The demo: the autopilot plays the whole game in the real window at real speed, from the
// title to the ending. The keyboard still works: Escape (or the close button) ends it.

#include "app/start_point.h"

namespace autopilot {

// Returns the process exit status, as the ordinary game does.
int runDemo(const StartPoint& start = StartPoint{});

}  // namespace autopilot
