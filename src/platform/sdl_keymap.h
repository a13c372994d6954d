#pragma once
#include <SDL.h>

namespace platform {

// The game's virtual-key number for an SDL key, 0 for keys the game has no number for.
int VirtualKeyOf(SDL_Keycode key);

}  // namespace platform
