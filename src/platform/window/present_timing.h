#pragma once
// What the real window measures of its presents while a timing log asks (TimeFramesDrawn): the
// gaps between presents, and when the first frame after each key pressed on the keyboard went
// out. Nothing without a window.

#include <cstdint>
#include <vector>

struct PresentGaps {
    static constexpr double kLongestMs = 50;  // longer gaps are a screen changing or a pause, not a hitch
    int64_t count = 0;                       // gaps of at most kLongestMs
    double sumMs = 0, sumSquaresMs = 0;
    int64_t longer = 0;                      // gaps longer than that
};
PresentGaps WindowPresentGaps();

// For each key pressed on the keyboard (auto-repeat left out), when the present of the first
// frame drawn after the game took it in returned: steady clock ns, as std::chrono reads it.
std::vector<int64_t> KeyFramesShownNs();
