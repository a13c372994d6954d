#pragma once
// Named numbers of the enemies' minds. Holders only: never instantiated.

// What an actor is doing with its feet: tActor::aiState.
struct AIStates {
    AIStates() = delete;
    static constexpr int NONE = 0;
    static constexpr int MOVE_TO_POINT = 1;   // walk or run to (targetX, targetY)
    static constexpr int MOVE_TO_PLAYER = 2;  // walk up to the player and attack in reach
    static constexpr int JUMP_TO_POINT = 3;   // steer an automatic jump to (targetX, targetY)
};

// An actor's role in the squad: tActor::aiTactic (0 = none).
struct AITactics {
    AITactics() = delete;
    static constexpr int FLANK_LEFT = 100;   // run to 120 px left of the player, then brawl
    static constexpr int FLANK_RIGHT = 101;  // run to 120 px right of the player, then brawl
    static constexpr int BRAWLING = 102;     // walk up to the player and attack
    static constexpr int WATCH = 103;        // face the player and wait
};

// Enemy kinds, as a room's list of reinforcements names them.
struct conEnemies {
    conEnemies() = delete;
    static constexpr int DROID = 10;
    static constexpr int BOTTWEILLER = 20;
};
