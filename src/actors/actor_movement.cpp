// The elementary steps every actor moves with, the walkable-area test and the exits.
//
// Logic runs with whatever frame time the machine gives (up to a tenth of a second after a
// stall), so nothing here may depend on steps being short: a step is never taken further than
// the test looked, never ends on a forbidden rectangle, never carries a walker far past the
// floor's edge, and an exit takes whoever crosses into it, however long the last step was.

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "effects/shake.h"
#include "world/room.h"

namespace {
constexpr float kLookAheadAcross = 0.1f;   // s of the walker's speed looked ahead sideways
constexpr float kLookAheadDepth = 0.01f;   // s of it looked ahead in depth

bool isOnOrInRect(float px, float py, float x1, float y1, float x2, float y2) {
    return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

bool isExitInUse(const tRoom& room, size_t i) {
    return room.exitRegionX1[i] != 0 || room.exitRegionY1[i] != 0 || room.exitRegionX2[i] != 0 ||
           room.exitRegionY2[i] != 0;
}

// Whether (px, py) stands in exit i. An exit on a room's side reaches on past its outer edge:
// a walker that crossed the inner edge in one long step has left even if it overshot.
bool isInExit(const tRoom& room, size_t i, float px, float py) {
    const float x1 = static_cast<float>(room.exitRegionX1[i]), y1 = static_cast<float>(room.exitRegionY1[i]);
    const float x2 = static_cast<float>(room.exitRegionX2[i]), y2 = static_cast<float>(room.exitRegionY2[i]);
    if (!(py > y1 && py < y2)) return false;
    switch (room.exitDirection[i]) {
        case Constants::DIR_RIGHT: return px > x1;
        case Constants::DIR_LEFT: return px < x2;
        default: return px > x1 && px < x2;
    }
}
}  // namespace

// elementary steps ------------------------------------------------------------------------------

void tActor::moveLeft() {
    x -= speed * Delta::Time();
    facing = Constants::FACING_LEFT;
}

void tActor::moveRight() {
    x += speed * Delta::Time();
    facing = Constants::FACING_RIGHT;
}

void tActor::moveUp() { shiftDepth(-speed * Delta::Time()); }

void tActor::moveDown() { shiftDepth(speed * Delta::Time()); }

// The floor's bounds in depth are tested on the present row, so the step that crosses one
// ends past it. It ends just past it, however long the frame was: the walker stays on the
// rows the exits and the jump areas cover, and the next step that way is refused.
void tActor::shiftDepth(float dy) {
    const float from = y;
    y += dy;
    if (!currentRoom) return;
    const float top = currentRoom->yThreshold;
    const float bottom = static_cast<float>(currentRoom->height);
    if (from >= top && y < top) y = std::nextafter(top, 0.0f);
    if (from < bottom && y > bottom) y = bottom;
}

void tActor::setMoveTarget(float toX, float toY) {
    targetX = toX;
    targetY = toY;
}

// walkable area ---------------------------------------------------------------------------------

bool tActor::checkMoveableArea(int direction) const {
    return checkMoveableStep(direction, speed * Delta::Time());
}

bool tActor::checkMoveableStep(int direction, float stepLength) const {
    const tRoom& room = *currentRoom;
    // Look a little ahead: a tenth of a second of the present speed across, a hundredth along
    // the depth, or the whole step when a long frame makes it longer than that.
    const float lookAcross = std::max(speed * kLookAheadAcross, stepLength);
    const float lookDepth = std::max(speed * kLookAheadDepth, stepLength);
    // While a fight locks the camera the walker must stay on the screen, so the probe is taken
    // in screen x; vertical steps always probe at the screen x.
    const bool cameraFree = room.enemyCounter == 0;
    float fromX = viewX();
    float probeX = fromX, probeY = y;
    float endX = fromX, endY = y;

    switch (direction) {
        case Constants::DIR_LEFT:
            fromX = cameraFree ? x : viewX();
            probeX = fromX - lookAcross;
            endX = fromX - stepLength;
            if (!(probeX > 0) && !crossesIntoExit(direction, stepLength)) return false;
            break;
        case Constants::DIR_RIGHT: {
            fromX = cameraFree ? x : viewX();
            probeX = fromX + lookAcross;
            endX = fromX + stepLength;
            // The locked view is one screen wide, whatever the room's width.
            const float edge = static_cast<float>(cameraFree ? room.width : Constants::SCREEN_WIDTH);
            if (!(probeX < edge) && !crossesIntoExit(direction, stepLength)) return false;
            break;
        }
        case Constants::DIR_UP:
            // The bounds in depth test the present row; moveUp ends the step just past them.
            if (!(y >= room.yThreshold)) return false;
            probeY = y - lookDepth;
            endY = y - stepLength;
            break;
        case Constants::DIR_DOWN:
            if (!(y < room.height)) return false;
            probeY = y + lookDepth;
            endY = y + stepLength;
            break;
        default:
            break;
    }

    for (size_t i = 0; i < room.unwalkableAreaX1.size(); ++i) {
        if (room.unwalkableAreaX1[i] == 0) continue;  // empty slot; rectangles at the left edge use -1
        const float x1 = static_cast<float>(room.unwalkableAreaX1[i]);
        const float y1 = static_cast<float>(room.unwalkableAreaY1[i]);
        const float x2 = static_cast<float>(room.unwalkableAreaX2[i]);
        const float y2 = static_cast<float>(room.unwalkableAreaY2[i]);
        if (isPointInRect(probeX, probeY, x1, y1, x2, y2)) return false;
        // Where the step ends, the edge counts too: a walker stopped by a rectangle stands
        // clear of it (the hole's jump area starts right below the hole's edge). One that
        // already stands on it may walk off.
        if (isOnOrInRect(endX, endY, x1, y1, x2, y2) && !isOnOrInRect(fromX, y, x1, y1, x2, y2)) return false;
    }
    return true;
}

bool tActor::crossesIntoExit(int direction, float stepLength) const {
    const tRoom& room = *currentRoom;
    if (room.enemyCounter > 0) return false;  // shut while enemies are alive
    for (size_t i = 0; i < room.exitRegionX1.size(); ++i) {
        if (!isExitInUse(room, i) || room.exitDirection[i] != direction) continue;
        const float to = direction == Constants::DIR_LEFT ? x - stepLength : x + stepLength;
        if (!isInExit(room, i, x, y) && isInExit(room, i, to, y)) return true;
    }
    return false;
}

// The screen x without the shake's jolt: the floor stays where it is while the picture shakes.
float tActor::viewX() const { return getX() + tShake::offsetX; }

bool tActor::canShiftAcross(float dx) const {
    if (!currentRoom) return true;
    const tRoom& room = *currentRoom;
    const bool cameraFree = room.enemyCounter == 0;
    const float fromX = cameraFree ? x : viewX();
    const float toX = fromX + dx;
    const float edge = static_cast<float>(cameraFree ? room.width : Constants::SCREEN_WIDTH);
    if (!(toX > 0 && toX < edge)) return false;
    for (size_t i = 0; i < room.unwalkableAreaX1.size(); ++i) {
        if (room.unwalkableAreaX1[i] == 0) continue;
        const float x1 = static_cast<float>(room.unwalkableAreaX1[i]);
        const float y1 = static_cast<float>(room.unwalkableAreaY1[i]);
        const float x2 = static_cast<float>(room.unwalkableAreaX2[i]);
        const float y2 = static_cast<float>(room.unwalkableAreaY2[i]);
        if (isOnOrInRect(toX, y, x1, y1, x2, y2) && !isOnOrInRect(fromX, y, x1, y1, x2, y2)) return false;
    }
    return true;
}

// exits -----------------------------------------------------------------------------------------

bool tActor::checkExitRegion() {
    const tRoom& room = *currentRoom;
    if (room.enemyCounter > 0) return false;  // the exits stay shut while enemies are alive
    for (size_t i = 0; i < room.exitRegionX1.size(); ++i) {
        if (!isExitInUse(room, i) || !isInExit(room, i, x, y)) continue;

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
