#pragma once
// PNG pictures from memory, always as 8-bit RGBA whatever the file's colour type.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // row-major, 4 bytes per pixel: R, G, B, A

    const std::uint8_t* PixelAt(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

// Throws std::runtime_error with libpng's reason when the bytes are not a usable PNG.
Picture DecodePng(const unsigned char* bytes, std::size_t size);

}  // namespace platform
