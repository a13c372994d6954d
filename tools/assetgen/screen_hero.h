#pragma once
// The battle robot as the title screen shows it: large, facing the player, fists ready.

#include "canvas.h"

namespace screen {

constexpr int kHeroHeight = 190;  // crest to soles at full size

// The robot alone on a transparent layer of the given size, outlined, its feet on row
// `groundY` and centred on column `cx`, drawn `scale` times its full size.
Canvas heroLayer(int width, int height, int cx, int groundY, double scale);

// The title's robot: full size, with a contact shadow under its feet.
void drawTitleHero(Canvas& canvas, int cx, int groundY);

}  // namespace screen
