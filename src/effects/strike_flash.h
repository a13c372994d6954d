#pragma once
// The flash on an actor struck by a melee blow.

#include "assets/gfx.h"
#include "effects/hit_flash.h"

class tStrikeFlash : public tHitFlashKind<tStrikeFlash, tGfx::imgStrike> {};
