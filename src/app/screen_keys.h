#pragma once
// The keys the screens before play listen to. Any key moves them on, except the window's own
// (F11 and Alt+Enter switch fullscreen and nothing else) and a modifier pressed by itself;
// the quit key ends the game from every one of them.

enum class ScreenKey {
    GO_ON,  // the next screen, or play
    QUIT,   // the quit key, or the window closed: the game ends
};

// True for the keys that never move a screen on: Shift, Ctrl and Alt by themselves.
bool isModifierKey(int gameKey);

// Waits for a key that moves the screen on or quits. QUIT also when the window is closed. The
// hits of the key that moved it on stay counted, for whatever looks next.
ScreenKey waitForScreenKey();
