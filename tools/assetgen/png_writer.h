#pragma once
#include <string>

#include "canvas.h"

// How a picture is stored: most are RGBA; a few full-screen pictures are palette pictures
// without transparency, and the wide Wastes background is opaque RGB.
enum class PngKind { Rgba, Rgb, Palette };

// Writes the canvas; throws std::runtime_error on failure (e.g. more than 256 colours for
// a palette picture). Output is deterministic: no time stamps, fixed compression settings.
void writePng(const std::string& path, const Canvas& canvas, PngKind kind);
