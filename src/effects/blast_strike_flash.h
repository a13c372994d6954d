#pragma once
// The flash on an actor struck by the robot's electroblast.

#include <memory>

#include "effects/hit_flash.h"

class tBlastStrikeFlash : public tHitFlash {
public:
    // The caller appends it to the world list.
    static std::shared_ptr<tBlastStrikeFlash> Create(const tActor& victim);

protected:
    const ImagePtr& image() const override;
};
