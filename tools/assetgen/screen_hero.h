#pragma once
// The battle robot as the systems check shows it: facing the player for its diagnosis.

#include "canvas.h"

namespace screen {

constexpr int kHeroHeight = 190;  // crest to soles at full size

// The robot alone on a transparent layer of the given size, outlined, its feet on row
// `groundY` and centred on column `cx`, drawn `scale` times its full size.
Canvas heroLayer(int width, int height, int cx, int groundY, double scale);

}  // namespace screen
