#pragma once
// The keyboard as the game reads it once per logic step: seven held-key flags, and a short
// buffer of recent key presses in which the two special moves are recognised: a double tap of
// an arrow (run) and back + forward + punch (the electroblast). A recognised move goes to the
// player's robot at once.

#include <array>
#include <cstdint>

class tInput {
public:
    // one input step; the program calls it right after refreshing its time
    void update();

    // steps of update()
    void resetKeys();
    void updateTimer();                 // empties the buffer once inputTimer has passed
    void clearBuffer();
    void getKeysFromEvents();           // buffers every key press waiting in the event queue
    void addToBuffer(int32_t key);
    void checkForSpecials();

    // the special moves, looked for anywhere in the buffer
    bool specialRun() const;            // the same arrow twice in a row
    bool specialShoot() const;          // Right, Left, Z or Left, Right, Z in a row

    // held this step; Left wins over Right and Up over Down
    uint8_t leftKey = 0;
    uint8_t rightKey = 0;
    uint8_t upKey = 0;
    uint8_t downKey = 0;
    uint8_t punchKey = 0;               // Z
    uint8_t blockKey = 0;               // X
    uint8_t jumpKey = 0;                // S

    int64_t inputTimer = 0;             // ms of program time: the buffer empties when it passes
    std::array<int32_t, 10> buffer{};   // key codes of the latest presses, oldest first; 0 = empty
    int32_t maxInputInterval = 250;     // ms: the longest gap between two presses of one move

    // Every field above; a fresh game makes a new reader rather than resetting them one by one.
    template <typename Visitor>
    void visitState(Visitor& v) {
        v.member("leftKey", leftKey);
        v.member("rightKey", rightKey);
        v.member("upKey", upKey);
        v.member("downKey", downKey);
        v.member("punchKey", punchKey);
        v.member("blockKey", blockKey);
        v.member("jumpKey", jumpKey);
        v.member("inputTimer", inputTimer);
        v.member("buffer", buffer);
        v.member("maxInputInterval", maxInputInterval);
    }
};
