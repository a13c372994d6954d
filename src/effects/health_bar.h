#pragma once
// The two-layer bar under a fighting character: a red background 100 px wide and a green fill
// that shrinks towards the left edge as health runs out.

class tHealthBar {
public:
    tHealthBar() = delete;

    static constexpr float kWidth = 100.0f;  // px on screen
    static constexpr float kHeight = 8.0f;

    // The bar's top-left for a character whose feet are drawn at (feetX, feetY): centred
    // 20 px below the feet, rising with a jump. A character in view keeps its whole bar in
    // view: on the front rows of a room the bar sits on the bottom edge, and at a side of
    // the screen it stops at that side. A character out of view (walking in, sinking into a
    // hole, falling from the sky) takes its bar with it.
    struct Place {
        float x, y;
    };
    static Place placeUnder(float feetX, float feetY);

    // Draws at (x, y), the bar's top-left, in the caller's colour and alpha. Leaves the
    // horizontal draw scale at the fill's value.
    static void draw(float x, float y, float value, float maxValue);
    // Draws the bar of a character whose feet are drawn at (feetX, feetY), where placeUnder
    // puts it.
    static void drawUnder(float feetX, float feetY, float value, float maxValue);
};
