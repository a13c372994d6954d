/*
 * Attaches the electroblast's strike flash to a victim and supplies its image to the shared
 * hit-flash animation.
 */
#include "effects/blast_strike_flash.h"

#include "assets/gfx.h"

std::shared_ptr<tBlastStrikeFlash> tBlastStrikeFlash::Create(const tActor& victim) {
    auto flash = std::make_shared<tBlastStrikeFlash>();
    flash->attachTo(victim);
    return flash;
}

const ImagePtr& tBlastStrikeFlash::image() const { return tGfx::imgBlastStrike; }
