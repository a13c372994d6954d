#pragma once
// What the strike flash and the blast's strike flash share: six frames of 50 ms at the struck
// actor's chest, facing the way the actor faced when it was struck; dimmed for players who
// asked for reduced flashes.

#include <memory>

#include "effects/effect.h"

class tActor;

class tHitFlash : public tEffect {
public:
    void update() override;  // animates; leaves the world list after the last frame
    void draw() override;

    // The struck actor's facing when struck. A field of the flash's own: the inherited
    // tObject::facing stays 0, and turning the actor later does not turn the flash.
    int facing = 0;
    int animSpeed = 0;  // ms per frame

protected:
    // Places the flash on the victim, at a random chest height.
    void attachTo(const tActor& victim);
    virtual const ImagePtr& image() const = 0;
};

// One kind of flash, `Flash`, drawn with the picture `picture`.
template <class Flash, const ImagePtr& picture>
class tHitFlashKind : public tHitFlash {
public:
    // The caller appends it to the world list.
    static std::shared_ptr<Flash> Create(const tActor& victim) {
        auto flash = std::make_shared<Flash>();
        flash->attachTo(victim);
        return flash;
    }

protected:
    const ImagePtr& image() const override { return picture; }
};
