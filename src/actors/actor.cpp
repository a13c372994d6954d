#include "actors/actor.h"

#include "app/globals.h"
#include "app/program.h"

void tActor::update() { getFrame(); }

void tActor::setStateIdle() { state = 0; }

void tActor::setStateWait(int ms) {
    state = 3;
    stateTimer = static_cast<int>(program->time + ms);
}

void tActor::setStateRespawn(int ms) {
    state = 31;
    if (ms != 0) stateTimer = static_cast<int>(program->time + ms);
}
