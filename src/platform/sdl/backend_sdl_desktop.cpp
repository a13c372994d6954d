// The desktop's window backend; a web page links its own maker instead.

#include "platform/sdl/backend_sdl.h"

namespace platform {

std::unique_ptr<Backend> MakeWindowBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
