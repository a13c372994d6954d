#pragma once

namespace platform {

// Whether to ask SDL for an accelerated renderer. Without a graphics processor, "accelerated"
// means OpenGL emulated in software (Mesa's llvmpipe): it adds some 80 MB of memory and a few
// hundred ms before the first frame and draws no faster than SDL's own software renderer, so
// then the software renderer is the better choice. A renderer named in SDL_RENDER_DRIVER is
// always honoured.
bool WantAcceleratedRenderer();

}  // namespace platform
