#pragma once
// Reads back what the SDL backend's window shows and holds, for checking that it draws what
// the headless framebuffer draws and keeps its textures within bounds. Kept free of SDL types
// so callers need no SDL headers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

// The window's back buffer as 0xAARRGGBB, row-major. False when the SDL backend is not
// active or has no window.
bool CaptureSdlScreen(std::vector<std::uint32_t>& pixels, int& width, int& height);

// The name of the SDL renderer the window draws with ("software", "opengl", ...); empty
// without one.
std::string SdlRendererName();

// The bytes of the window's textures: all of them, or those made for one frame of an image.
std::size_t SdlTextureBytes();
std::size_t SdlTextureBytes(const ImagePtr& image, int frame);
// Sets the most bytes of textures the window keeps (until its scale changes and it sets its
// own again). False without a window.
bool SetSdlTextureBudget(std::size_t bytes);
// Resizes the window as the player would; the game hears of it at its next look at the keys.
bool ResizeSdlWindow(int width, int height);
// Tells the window its graphics device was reset and its textures lost, as a driver update or
// crash would; the game hears of it at its next look at the keys.
bool ResetSdlGraphicsDevice();

}  // namespace platform
