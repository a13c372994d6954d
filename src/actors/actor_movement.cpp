// The elementary steps every actor moves with, the walkable-area test and the exits.

#include "actors/actor.h"
#include "app/constants.h"
#include "app/delta.h"

void tActor::moveLeft() {
    x -= speed * Delta::Time();
    facing = Constants::FACING_LEFT;
}

void tActor::moveRight() {
    x += speed * Delta::Time();
    facing = Constants::FACING_RIGHT;
}

void tActor::moveUp() { y -= speed * Delta::Time(); }

void tActor::moveDown() { y += speed * Delta::Time(); }

void tActor::setMoveTarget(float toX, float toY) {
    targetX = toX;
    targetY = toY;
}

// Not built yet: the room's bounds and forbidden rectangles arrive with the rooms. Until then
// every step is allowed.
bool tActor::checkMoveableArea(int) const { return true; }

// Not built yet: the room's exits arrive with the rooms. Until then nobody leaves.
bool tActor::checkExitRegion() { return false; }
