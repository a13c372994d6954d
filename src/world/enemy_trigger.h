#pragma once
// Enemy waves: brought in from just outside the screen when the robot passes a room's
// trigger, and one reinforcement after each enemy death. A holder of static operations only.
// (Minimal form: only the droid walks in from off-screen; the waves and the robot dog come
// with the enemy work.)

class tEnemyTrigger {
public:
    tEnemyTrigger() = delete;

    static void spawnThreat(int level);  // the wave of a trigger's threat level
    // A droid at (x, y) in the robot's room, walking to (targetX, targetY).
    static void createOffscreenDummy(float x, float y, float targetX, float targetY);
    static void createOffscreenBottweiller(float x, float y, float targetX, float targetY);
};
