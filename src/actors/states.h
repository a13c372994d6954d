#pragma once
// Values of tActor::state. A holder only: never instantiated.

struct States {
    States() = delete;
    static constexpr int IDLE = 0;
    static constexpr int WALKING = 1;
    static constexpr int RUNNING = 2;
    static constexpr int WAIT = 3;
    static constexpr int PUNCH01 = 4;
    static constexpr int PUNCH02 = 5;
    static constexpr int PUNCH03 = 6;
    static constexpr int HIT01 = 7;
    static constexpr int HIT02 = 8;
    static constexpr int HIT03 = 9;
    static constexpr int RECOVERING = 10;
    static constexpr int BLOCKING = 11;
    static constexpr int DEAD = 12;
    static constexpr int KNOCKUP = 13;
    static constexpr int GRABBED = 14;
    static constexpr int GRABBING_IDLE = 15;
    static constexpr int GRABBING_WALK = 16;
    static constexpr int GRABBING_JUMP = 17;
    static constexpr int THROWN = 18;
    static constexpr int JUMPING = 19;
    static constexpr int JUMPING_KICK = 20;
    static constexpr int FALLING = 21;
    static constexpr int COLLAPSED = 22;
    static constexpr int SHOOTING = 23;
    static constexpr int JUMPKICK_RECOVER = 24;
    static constexpr int JUMP_STRAIGHT_UP = 25;
    static constexpr int JUMP_INTO_HOLE = 26;
    static constexpr int FADEOUT = 27;
    static constexpr int IDLEACTION = 28;
    static constexpr int ATTACKPREP = 29;
    static constexpr int PANIC = 30;
    static constexpr int RESPAWN = 31;
    // The running punch came late and sits apart from the others.
    static constexpr int RUN_PUNCH = 1000;
};
