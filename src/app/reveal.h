#pragma once
// The intro and ending pages are uncovered by a fader, a black veil with a soft top edge,
// sliding down over them.

#include "platform/platform.h"

// The page with the fader's top edge `edge` screen pixels down, drawn as one frame of the
// reveal. Under the soft edge the fader is solid black, which the cleared screen already is:
// only the band above that is drawn, so a frame costs what the uncovered part of the page does.
void drawRevealFrame(const ImagePtr& page, const ImagePtr& fader, int edge);

// Slides the fader down over `page` until a character is typed (true) or, when `limit` is
// given, until the fader has passed it (false). Once the fader is off the screen the page
// stands still, with `overStill` drawn over it, and is drawn again only when the window asks
// for it.
bool revealUntilTyped(const ImagePtr& page, const ImagePtr& fader, float limit, void (*overStill)() = nullptr);
