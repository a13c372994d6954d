#include "platform/system/graphics_hardware.h"

#include <windows.h>

#include <filesystem>
#include <system_error>

namespace platform {

// Windows always has a Direct3D device, a graphics processor's or Microsoft's own fast software
// one. Wine on a Linux machine without a graphics processor is the exception: there Direct3D
// goes through OpenGL emulated by Mesa, which takes seconds to start and draws slower than
// SDL's software renderer. Wine shows Linux's root folder as drive Z:, so the Linux rule
// applies as it stands.
bool HasGraphicsHardware() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool underWine = ntdll && GetProcAddress(ntdll, "wine_get_version");
    if (!underWine) return true;
    std::error_code error;
    return std::filesystem::exists(L"Z:\\dev\\dri", error) || std::filesystem::exists(L"Z:\\dev\\nvidia0", error);
}

}  // namespace platform
