/*
 * Makes a strike flash on the struck actor and gives it the melee strike picture.
 */
#include "effects/strike_flash.h"

#include "assets/gfx.h"

std::shared_ptr<tStrikeFlash> tStrikeFlash::Create(const tActor& victim) {
    auto flash = std::make_shared<tStrikeFlash>();
    flash->attachTo(victim);
    return flash;
}

const ImagePtr& tStrikeFlash::image() const { return tGfx::imgStrike; }
