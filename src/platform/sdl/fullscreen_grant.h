#pragma once
// Borderless fullscreen is the window manager's to grant. On an X desktop with no window
// manager that knows the request, asking leaves the window as it was on the screen while SDL
// believes it fills the screen, and later reports that size as the window's own.

#include <SDL.h>

namespace platform {

// False when nobody on the window's desktop grants fullscreen, so asking would change nothing
// but what SDL believes. True wherever that cannot be told (other window systems grant it).
bool FullscreenCanBeGranted(SDL_Window* window);

}  // namespace platform
