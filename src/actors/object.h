#pragma once
// Base of every world object: where it stands, in which room, which frame it shows.
// (Minimal form: the world-and-actors work completes it.)

#include <memory>

#include "platform/object.h"

class tRoom;
class tActor;

class tObject : public Object {
public:
    // drawing position
    virtual float getXGrabOffset() const { return 0; }
    virtual float getYGrabOffset() const { return 0; }
    virtual float getX() const;
    virtual float getY() const;

    // per frame
    virtual void update() {}
    virtual void draw() {}

    float x = 0;                        // world x, px from the room's left edge
    float y = 0;                        // depth on the floor, screen row of the feet
    float xGrabOffset = 0;
    float yGrabOffset = 0;
    float alt = 0;                      // px above the floor
    std::shared_ptr<tRoom> currentRoom;
    float frame = 0;                    // animation frame, drawn truncated
    int animTimer = 0;                  // ms of program time: next animation step
    std::shared_ptr<tActor> grabber;
    int facing = 0;                     // FACING_LEFT 1 or FACING_RIGHT -1
};
