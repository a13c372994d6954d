#pragma once
#include <cstdint>

// Keyboard state for one logic step. (Minimal form: the input work completes it.)
class tInput {
public:
    void update();

    uint8_t leftKey = 0, rightKey = 0, upKey = 0, downKey = 0;
    uint8_t punchKey = 0, blockKey = 0, jumpKey = 0;
};
