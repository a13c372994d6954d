#pragma once
// Whether the machine draws with a graphics processor of its own, or only has one emulated in
// software (see sdl_renderer_choice.h for what that decides).

namespace platform {

bool HasGraphicsHardware();

}  // namespace platform
