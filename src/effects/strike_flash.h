#pragma once
// The flash on an actor struck by a melee blow.

#include <memory>

#include "effects/hit_flash.h"

class tStrikeFlash : public tHitFlash {
public:
    // The caller appends it to the world list.
    static std::shared_ptr<tStrikeFlash> Create(const tActor& victim);

protected:
    const ImagePtr& image() const override;
};
