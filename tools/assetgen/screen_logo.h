#pragma once
// The game's name as a chrome logo: big bevelled steel letters with an extruded dark side.

#include "canvas.h"

namespace screen {

constexpr int kLogoLetterWidth = 32;
constexpr int kLogoLetterHeight = 44;
constexpr int kLogoGap = 4;

// Draws "QUENDRAVOX" with its letters' top-left corner at (x, y). The extrusion and outline
// reach 6 pixels further right and down; returns the width of the letters alone.
int drawLogo(Canvas& canvas, int x, int y);

}  // namespace screen
