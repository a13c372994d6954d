#pragma once

#include <functional>

#include "app/start_point.h"

// The whole program on the real window: selects the SDL backend, then startGameAt(start).
int runQuendravox(const StartPoint& start = StartPoint{});

// Start-up, title and intro, play from `start`, and the ending when the game was completed, on
// whatever backend is selected. Returns the process exit status (platform/exit_status.h):
// NORMAL after play (Escape, the window closed, or the game completed), NO_DISPLAY when no
// window opens, BROKEN_ASSET when an embedded picture or sound is missing or does not decode.
// `beforeIntro`, when given, runs once the program object exists, just before the title: the
// demo puts its autopilot at the keys there.
int startGameAt(const StartPoint& start, const std::function<void()>& beforeIntro = {});
// The same for a new game, which begins in the Drillpod. Not overloaded, so that it can be
// handed on as a plain function.
int startGame();
