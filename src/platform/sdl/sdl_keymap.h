#pragma once
#include <SDL.h>

namespace platform {

// The game's virtual-key number for an SDL key, 0 for keys the game has no number for.
int VirtualKeyOf(SDL_Keycode key);

// The SDL key for one of the game's virtual-key numbers (letters, digits, arrows, Escape,
// Enter, Space, Backspace, Tab), SDLK_UNKNOWN for the others.
SDL_Keycode SdlKeyOf(int virtualKey);

}  // namespace platform
