#pragma once
// Named numbers shared by the whole game. Holders only: never instantiated.

struct Constants {
    Constants() = delete;
    static constexpr int SCREEN_WIDTH = 800;
    static constexpr int SCREEN_HEIGHT = 600;

    static constexpr int ROOM_DRILLPOD = 0;
    static constexpr int ROOM_GRAVEYARD = 1;
    static constexpr int ROOM_CAVES = 2;
    static constexpr int ROOM_TECHTREE = 3;
    static constexpr int ROOM_WASTES = 4;
    static constexpr int ROOM_MONOLITH = 5;

    static constexpr int DIR_LEFT = 0;   // towards smaller x
    static constexpr int DIR_RIGHT = 1;  // towards larger x
    static constexpr int DIR_UP = 2;     // towards smaller y
    static constexpr int DIR_DOWN = 3;   // towards larger y

    static constexpr int FACING_LEFT = 1;    // art faces left: drawn with x scale +2
    static constexpr int FACING_RIGHT = -1;  // mirrored: drawn with x scale -2

    static constexpr int EFFECT_EXPLOSION = 1000;
};

// Values of tProgram::state. 1001 is deliberately not one of them.
struct gamestates {
    gamestates() = delete;
    static constexpr int NORMAL = 1000;
    static constexpr int PLAYER_DIED = 1002;
    static constexpr int COMPLETED = 1003;
};
