// The elementary steps every actor moves with, the walkable-area test and the exits.

#include "actors/actor.h"
#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "world/room.h"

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

bool tActor::checkMoveableArea(int direction) const {
    const tRoom& room = *currentRoom;
    // Look a little ahead, independent of the frame time: a tenth of a second of the present
    // speed across, a hundredth along the depth.
    const float stepX = speed / 10;
    const float stepY = speed / 100;
    // While a fight locks the camera the walker must stay on the screen, so the probe is taken
    // in screen x; vertical steps always probe at the screen x.
    const bool cameraFree = room.enemyCounter == 0;
    float probeX = getX();
    float probeY = y;

    switch (direction) {
        case Constants::DIR_LEFT:
            probeX = (cameraFree ? x : getX()) - stepX;
            if (!(probeX > 0)) return false;
            break;
        case Constants::DIR_RIGHT:
            probeX = (cameraFree ? x : getX()) + stepX;
            // The locked view is one screen wide, whatever the room's width.
            if (!(probeX < (cameraFree ? room.width : Constants::SCREEN_WIDTH))) return false;
            break;
        case Constants::DIR_UP:
            // The bounds in depth test the present row, so a step may end just past them.
            if (!(y >= room.yThreshold)) return false;
            probeY = y - stepY;
            break;
        case Constants::DIR_DOWN:
            if (!(y < room.height)) return false;
            probeY = y + stepY;
            break;
        default:
            break;
    }

    for (size_t i = 0; i < room.unwalkableAreaX1.size(); ++i) {
        if (room.unwalkableAreaX1[i] == 0) continue;  // empty slot; rectangles at the left edge use -1
        if (isPointInRect(probeX, probeY, room.unwalkableAreaX1[i], room.unwalkableAreaY1[i],
                          room.unwalkableAreaX2[i], room.unwalkableAreaY2[i]))
            return false;
    }
    return true;
}

bool tActor::checkExitRegion() {
    const tRoom& room = *currentRoom;
    if (room.enemyCounter > 0) return false;  // the exits stay shut while enemies are alive
    for (size_t i = 0; i < room.exitRegionX1.size(); ++i) {
        const int x1 = room.exitRegionX1[i], y1 = room.exitRegionY1[i];
        const int x2 = room.exitRegionX2[i], y2 = room.exitRegionY2[i];
        if (x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0) continue;
        if (!isPointInRect(x, y, x1, y1, x2, y2)) continue;

        const int destination = room.destination[i];
        const int arrivalY = room.destY[i];
        x = static_cast<float>(room.destX[i]);
        if (arrivalY >= 0) y = static_cast<float>(arrivalY);  // -1 keeps the walker's row
        program->room = tRoom::loadRoom(destination);
        currentRoom = program->room;
        return true;
    }
    return false;
}
