#pragma once
// The demo: the autopilot plays the whole game in the real window at real speed, from the
// title to the ending, and with Games::UNTIL_STOPPED a new game from the title after every
// ending. The keyboard still works: Escape (or the close button) ends it.

#include <functional>

#include "app/start_point.h"
#include "app/startup.h"

namespace autopilot {

// Returns the process exit status, as the ordinary game does.
int runDemo(const StartPoint& start = StartPoint{}, Games games = Games::ONE);

// What the demo does before each title (startGameAt's `beforeIntro`, on any backend): puts a
// new autopilot at the keys, which reads the screens before play, plays, and reads the ending.
// `stepMs`: the length of a pass of the game loop it plans with.
std::function<void()> autopilotAtTheKeys(int stepMs);

}  // namespace autopilot
