#pragma once

// The whole program on the real window: selects the SDL backend, then startGame().
int runQuendravox();

// Start-up, title and intro, play, and the ending when the game was completed, on whatever
// backend is selected. Returns the process exit status: 0 after play (Escape, the window
// closed, or the game completed), 1 when no window opens or an embedded asset is broken.
int startGame();
