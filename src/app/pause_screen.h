#pragma once
// What the screen shows over the frozen scene while the game is paused.

#include <string>

// Dims the whole screen and says "PAUSED" with how to go on, over whatever is drawn already.
void drawPauseScreen();

// The line under "PAUSED", naming the keys the player's settings put the pause and the quit on:
// "press P to resume, Escape to quit" as the game comes.
std::string pauseHint();
