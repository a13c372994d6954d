#pragma once
// The CONTROLS panel of the systems check: the key caps and what each does, drawn over the
// screen's picture with the keys the player has bound, the pause key among them.

#include <string>

#include "platform/platform.h"

// The caption of a key's cap, from its name as the settings write it: "Z", "ESC", "SPC", "F5";
// "" for the arrow keys, whose caps show an arrow.
std::string keyCapCaption(const std::string& keyName);

// Draws the panel's contents at the art scale of 2. `keyCaps` is "Gfx\Intro\keyCaps.png" cut
// into its six cells of 15 x 14.
void drawControlsPanel(const ImagePtr& keyCaps);

// Cuts the key caps' picture as drawControlsPanel needs it.
ImagePtr loadKeyCaps();
