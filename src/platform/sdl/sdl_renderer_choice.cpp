/*
 * Asks for an accelerated renderer when an SDL render-driver hint is set or graphics hardware is
 * present.
 */
#include "platform/sdl/sdl_renderer_choice.h"

#include <SDL.h>

#include "platform/system/graphics_hardware.h"

namespace platform {

bool WantAcceleratedRenderer() {
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr || HasGraphicsHardware();
}

}  // namespace platform
