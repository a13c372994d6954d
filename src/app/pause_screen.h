#pragma once
// What the screen shows over the frozen scene while the game is paused.

// Dims the whole screen and says "PAUSED" with how to go on, over whatever is drawn already.
void drawPauseScreen();

// The line under "PAUSED".
constexpr const char* kPauseHint = "press P to resume, Escape to quit";
