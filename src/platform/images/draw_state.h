#pragma once
// The global drawing state every draw call reads. It belongs to the game, not to a backend:
// switching backends keeps it.

namespace platform {

struct DrawState {
    int red = 255, green = 255, blue = 255;  // tint, 0..255
    float alpha = 1.0f;                      // 0..1, used by blend modes 3 and 4
    int blend = 3;                           // 1 mask, 2 solid, 3 alpha, 4 light, 5 shade
    float scaleX = 1.0f, scaleY = 1.0f;
};

namespace Blend {
constexpr int MASK = 1;
constexpr int SOLID = 2;
constexpr int ALPHA = 3;
constexpr int LIGHT = 4;
constexpr int SHADE = 5;
}  // namespace Blend

const DrawState& CurrentDrawState();

// Unknown blend numbers draw as alpha blending.
int EffectiveBlend(int mode);

}  // namespace platform
