#include "platform/system/graphics_hardware.h"

#include <filesystem>
#include <system_error>

namespace platform {

bool HasGraphicsHardware() {
#if defined(__linux__)
    // Every Linux GPU driver, open or not, shows up as one of these device nodes.
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;
#endif
}

}  // namespace platform
