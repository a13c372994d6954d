#pragma once

#include <functional>

#include "app/start_point.h"

// How many games the program plays: one, as a player's program does, or one after another
// from the title again after every ending, until the window is closed, Escape is pressed or a
// stop signal comes (the looped demo, as a shop window shows it).
enum class Games { ONE, UNTIL_STOPPED };

// The whole program on the real window: selects the SDL backend, then startGameAt(start).
int runQuendravox(const StartPoint& start = StartPoint{});

// Start-up, title and intro, play from `start`, and the ending when the game was completed, on
// whatever backend is selected. Returns the process exit status (platform/exit_status.h):
// NORMAL after play (Escape, the window closed, or the game completed), NO_DISPLAY when no
// window opens, BROKEN_ASSET when an embedded picture or sound is missing or does not decode.
// `beforeIntro`, when given, runs at the start of each game once its program object exists,
// just before the title: the demo puts its autopilot at the keys there. With
// Games::UNTIL_STOPPED every won game whose ending was seen through is followed by a new one,
// begun as a freshly started program begins it (app/fresh_game.h), the pictures and sounds
// loaded once for all of them.
int startGameAt(const StartPoint& start, const std::function<void()>& beforeIntro = {}, Games games = Games::ONE);
// The same for a new game, which begins in the Drillpod. Not overloaded, so that it can be
// handed on as a plain function.
int startGame();
