/*
 * Keeps one function-local static DrawState that the global Set calls write and CurrentDrawState
 * reads. Values are clamped on the way in, so readers can rely on their ranges.
 */
#include "platform/images/draw_state.h"

#include <algorithm>

#include "platform/platform.h"

namespace platform {
namespace {

DrawState& State() {
    static DrawState state;
    return state;
}

}  // namespace

const DrawState& CurrentDrawState() { return State(); }

// Modes from MASK through SHADE pass through; any other number, negatives included, becomes ALPHA.
int EffectiveBlend(int mode) { return mode >= Blend::MASK && mode <= Blend::SHADE ? mode : Blend::ALPHA; }

}  // namespace platform

void SetColor(int r, int g, int b) {
    auto& state = platform::State();
    state.red = std::clamp(r, 0, 255);
    state.green = std::clamp(g, 0, 255);
    state.blue = std::clamp(b, 0, 255);
}

void SetAlpha(float alpha) { platform::State().alpha = std::clamp(alpha, 0.0f, 1.0f); }

// Stored unchecked: EffectiveBlend resolves unknown numbers when they are read.
void SetBlend(int mode) { platform::State().blend = mode; }

void SetDrawScale(float sx, float sy) {
    platform::State().scaleX = sx;
    platform::State().scaleY = sy;
}

void SetDrawClip(int x, int y, int width, int height) {
    auto& state = platform::State();
    state.clipped = true;
    state.clipX = x;
    state.clipY = y;
    state.clipWidth = std::max(width, 0);
    state.clipHeight = std::max(height, 0);
}

void ClearDrawClip() { platform::State().clipped = false; }
