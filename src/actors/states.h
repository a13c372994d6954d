#pragma once
// Values of tActor::state. A holder only: never instantiated.

struct States {
    States() = delete;
    // Unscoped on purpose: a state is stored and compared as a plain int.
    enum : int {
        IDLE = 0,
        WALKING,
        RUNNING,
        WAIT,
        PUNCH01,
        PUNCH02,
        PUNCH03,
        HIT01,
        HIT02,
        HIT03,
        RECOVERING,
        BLOCKING,
        DEAD,
        KNOCKUP,
        GRABBED,
        GRABBING_IDLE,
        GRABBING_WALK,
        GRABBING_JUMP,
        THROWN,
        JUMPING,
        JUMPING_KICK,
        FALLING,
        COLLAPSED,
        SHOOTING,
        JUMPKICK_RECOVER,
        JUMP_STRAIGHT_UP,
        JUMP_INTO_HOLE,
        FADEOUT,
        IDLEACTION,
        ATTACKPREP,
        PANIC,
        RESPAWN,
        // The running punch came late and sits apart from the others.
        RUN_PUNCH = 1000,
    };
};
