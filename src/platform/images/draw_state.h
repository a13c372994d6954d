#pragma once
// The global drawing state every draw call reads. It belongs to the game, not to a backend:
// switching backends keeps it.

#include "platform/platform.h"

namespace platform {

struct DrawState {
    int red = 255, green = 255, blue = 255;  // tint, 0..255
    float alpha = 1.0f;                      // 0..1, used by Blend::ALPHA and Blend::LIGHT
    int blend = Blend::ALPHA;                // one of Blend
    float scaleX = 1.0f, scaleY = 1.0f;
    // In the screen's pixels; drawing stays inside it when `clipped`.
    bool clipped = false;
    int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
};

const DrawState& CurrentDrawState();

// Unknown blend numbers draw as alpha blending.
int EffectiveBlend(int mode);

}  // namespace platform
