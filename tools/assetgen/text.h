#pragma once
#include <string>

#include "canvas.h"

// Draws text with the game's own 8 x 16 font, top-left at (x, y), each font pixel a
// scale x scale block.
void drawText(Canvas& canvas, const std::string& text, int x, int y, Rgba colour, int scale = 1);
int textWidth(const std::string& text, int scale = 1);
