/*
 * Turns an object's world position into a screen position: getX and getY take away the camera's
 * left edge, the shake's jolt and the height, and for a held object also the holder's sideways
 * offset and a fixed lift. A hold counts only while the holder's grabbee points back at this
 * object and the holder is grabbing.
 */
#include "actors/object.h"

#include "actors/actor.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "effects/shake.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {
constexpr float kHeldLift = 20.0f;  // px a held actor is lifted on screen
}

bool tObject::isHeld() const {
    auto holder = grabber.lock();
    return holder && holder->grabbee.get() == this && holder->isGrabbingState();
}

float tObject::getXGrabOffset() const {
    if (!isHeld()) return 0;
    auto holder = grabber.lock();
    return (holder->width + holder->xGrabPoint) * holder->facing;
}

float tObject::getYGrabOffset() const { return isHeld() ? kHeldLift : 0; }

float tObject::cameraLeft() const {
    if (!currentRoom) return 0;
    const float half = Constants::SCREEN_WIDTH / 2;
    if (currentRoom->enemyCounter > 0) return currentRoom->lastPlayerX - half;
    if (!program || !program->bot) return 0;
    const float playerX = program->bot->x;
    const float roomWidth = static_cast<float>(currentRoom->width);
    if (playerX < half) return 0;
    // Near a room's ends the following camera stops: in a 2000 px room a player at x 1900 gives a
    // left edge of 1200.
    if (playerX > roomWidth - half) return roomWidth - Constants::SCREEN_WIDTH;
    return playerX - half;
}

float tObject::getX() const { return x - cameraLeft() - getXGrabOffset() - tShake::offsetX; }

float tObject::getY() const { return y - alt - getYGrabOffset() - tShake::offsetY; }

void tObject::draw() {
    if (isHeld()) facing = grabber->facing;
}
