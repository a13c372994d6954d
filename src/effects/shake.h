#pragma once
// Screen shake: the whole picture (room and world objects) jolts by a random offset every
// 25 ms, with an amplitude that decays to nothing over the shake's duration. Every screen
// position subtracts the current offsets. Runs on the system clock.

#include <cstdint>

class tShake {
public:
    tShake() = delete;

    // Starts a shake, replacing any that is running.
    static void start(int32_t magnitude, int32_t duration);  // px, ms
    // Once per logic step, before the room and the objects move.
    static void update();

    static float offsetX;    // px, subtracted from every horizontal screen position
    static float offsetY;    // px, subtracted from every vertical screen position
    static float interval;   // ms between jolts
    static float duration;   // ms, length of the current shake
    static float magnitude;  // px, current amplitude
    static float decay;      // px of amplitude lost at each jolt
    static int32_t nextJolt; // ms of the system clock: the next jolt
    static float endTime;    // ms of the system clock: the shake ends

    // Every field above, with the value a fresh game gives it: no shake at all.
    template <typename Visitor>
    static void visitState(Visitor& v) {
        v.field("tShake::offsetX", offsetX, 0);
        v.field("tShake::offsetY", offsetY, 0);
        v.field("tShake::interval", interval, 0);
        v.field("tShake::duration", duration, 0);
        v.field("tShake::magnitude", magnitude, 0);
        v.field("tShake::decay", decay, 0);
        v.field("tShake::nextJolt", nextJolt, 0);
        v.field("tShake::endTime", endTime, 0);
    }
};
