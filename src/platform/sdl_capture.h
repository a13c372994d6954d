#pragma once
// Reads back what the SDL backend's window shows, for checking that it draws what the
// headless framebuffer draws. Kept free of SDL types so callers need no SDL headers.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The window's back buffer as 0xAARRGGBB, row-major. False when the SDL backend is not
// active or has no window.
bool CaptureSdlScreen(std::vector<std::uint32_t>& pixels, int& width, int& height);

// The name of the SDL renderer the window draws with ("software", "opengl", ...); empty
// without one.
std::string SdlRendererName();

}  // namespace platform
