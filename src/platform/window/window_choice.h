#pragma once
// How the window is to open, as the command line and the settings ask: fullscreen or not, and
// the size of the window in screen pixels per art pixel.

namespace platform {

struct WindowChoice {
    bool fullscreen = false;
    int artScale = 0;  // screen pixels per art pixel (the art is 400 x 300); 0: as asked by the game
};

WindowChoice& ChosenWindow();

}  // namespace platform
