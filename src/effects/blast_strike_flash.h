#pragma once
// The flash on an actor struck by the robot's electroblast.

#include "assets/gfx.h"
#include "effects/hit_flash.h"

class tBlastStrikeFlash : public tHitFlashKind<tBlastStrikeFlash, tGfx::imgBlastStrike> {};
