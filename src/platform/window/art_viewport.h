#pragma once
// Where the game's picture goes in a window of any size. The art is 400 x 300 pixels (drawn at
// scale 2 into the game's 800 x 600 screen); every art pixel becomes a square of the same whole
// number of window pixels, as many as fit, and the picture sits in the middle with black around.

namespace platform {

constexpr int kArtWidth = 400;
constexpr int kArtHeight = 300;

struct ArtViewport {
    int artScale = 1;  // window pixels per art pixel, along each side
    int x = 0, y = 0;  // top-left of the picture in the window
    int width = kArtWidth, height = kArtHeight;
};

// For a window (or screen) of `width` x `height` pixels. Below 400 x 300 the picture keeps scale 1
// and its top-left corner stays in sight.
ArtViewport FitArt(int width, int height);

}  // namespace platform
