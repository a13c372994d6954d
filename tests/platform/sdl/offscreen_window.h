#pragma once
// The SDL backend with a window on SDL's offscreen video driver, for tests that need the real
// window but no display. The driver asked for before is asked for again once it is open.

#include <cstdlib>
#include <string>

#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace offscreen_window {

// False, with the headless backend back in use, where the offscreen driver is missing.
inline bool Open() {
    const char* oldDriver = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = oldDriver ? oldDriver : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    UseSdlBackend();
    const bool open = OpenWindow(800, 600, 0, 60, 0);
    if (oldDriver) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    if (!open) headless::Use();
    return open;
}

}  // namespace offscreen_window
