#pragma once

// Screen shake: every screen position subtracts the current offsets.
// (Minimal form: the HUD work adds the jolts and their decay.)
class tShake {
public:
    tShake() = delete;
    static void update() {}
    static float offsetX;
    static float offsetY;
};
