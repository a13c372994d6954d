#pragma once
// The two-layer bar under a fighting character: a red background 100 px wide and a green fill
// that shrinks towards the left edge as health runs out.

class tHealthBar {
public:
    tHealthBar() = delete;

    // Draws at (x, y), the bar's top-left, in the caller's colour and alpha. Leaves the
    // horizontal draw scale at the fill's value.
    static void draw(float x, float y, float value, float maxValue);
};
