#pragma once
// Enemy waves: brought in from just outside the screen when the robot passes a room's
// trigger, and one reinforcement after each enemy death. A holder of static operations only.

class tEnemyTrigger {
public:
    tEnemyTrigger() = delete;

    // The wave of a trigger's threat level: 0 brings nothing, 1 to 3 their waves, any other
    // value the first wave.
    static void spawnThreat(int level);
    static void spawnLevel1Threat();  // two droids, one from each side
    static void spawnLevel2Threat();  // two droids and a dog; a droid and a dog to follow
    static void spawnLevel3Threat();  // a dog and two droids; three droids and a dog to follow

    // An enemy at (x, y) in the robot's room, walking to (targetX, targetY), appended to the
    // world list.
    static void createOffscreenDummy(float x, float y, float targetX, float targetY);
    static void createOffscreenBottweiller(float x, float y, float targetX, float targetY);
};
