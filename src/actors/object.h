#pragma once
// Base of every world object: where it stands, in which room, which frame it shows, which way
// it looks and who is holding it; turns its world position into a screen position.

#include <memory>
#include <utility>

#include "actors/object_kind.h"
#include "actors/weak_ref.h"
#include "platform/object.h"

class tRoom;
class tActor;

class tObject : public Object, public std::enable_shared_from_this<tObject> {
public:
    static constexpr unsigned kKindBits = objectkind::OBJECT;
    unsigned KindBits() const override { return kKindBits; }

    // drawing position
    virtual float getXGrabOffset() const;  // px the holder pushes a held object aside on screen
    virtual float getYGrabOffset() const;  // px a held object is lifted on screen
    virtual float getX() const;            // screen x, with the camera of this object's own room
    virtual float getY() const;            // screen row of the body

    // per frame
    virtual void update() {}
    // Takes over the holder's facing; every drawable kind calls it first.
    virtual void draw();

    float x = 0;                        // world x, px from the room's left edge
    float y = 0;                        // depth on the floor: screen row of the feet, px
    float xGrabOffset = 0;              // kept at 0: getXGrabOffset() gives the displacement
    float yGrabOffset = 0;              // kept at 0: getYGrabOffset() gives the lift
    float alt = 0;                      // px above the floor, positive upwards
    std::shared_ptr<tRoom> currentRoom;
    float frame = 0;                    // animation frame, drawn truncated
    int animTimer = 0;                  // ms of program time: next animation step
    WeakRef<tActor> grabber;            // the actor holding this one, if any
    int facing = 0;                     // FACING_LEFT 1 or FACING_RIGHT -1

protected:
    // True while the hold is in force: both links agree and the holder is grabbing.
    bool isHeld() const;
    // Screen x of this object's room's left edge: the locked fight camera while the room has
    // enemies alive, otherwise the camera that follows the player.
    float cameraLeft() const;
};

// A new world object of kind `Kind` standing at (x, y) in `room`; its own Create sets the rest.
template <class Kind>
std::shared_ptr<Kind> makeObjectAt(float x, float y, std::shared_ptr<tRoom> room = nullptr) {
    auto made = std::make_shared<Kind>();
    made->x = x;
    made->y = y;
    made->currentRoom = std::move(room);
    return made;
}
