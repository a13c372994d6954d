/*
 * Writes the headless framebuffer as a PNG through libpng's simplified API, returning false when
 * libpng cannot write the file.
 */
#include "platform/headless/png_encode.h"

#include <png.h>

namespace platform {

bool WritePng(const std::string& path, const PixelBuffer& buffer) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(buffer.pixels.size() * 4);
    // Each 0xAARRGGBB word becomes the bytes R, G, B, A, the order PNG_FORMAT_RGBA expects.
    for (std::uint32_t pixel : buffer.pixels) {
        rgba.push_back(static_cast<std::uint8_t>(pixel >> 16));
        rgba.push_back(static_cast<std::uint8_t>(pixel >> 8));
        rgba.push_back(static_cast<std::uint8_t>(pixel));
        rgba.push_back(static_cast<std::uint8_t>(pixel >> 24));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(buffer.width);
    image.height = static_cast<png_uint_32>(buffer.height);
    image.format = PNG_FORMAT_RGBA;
    bool written = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
    // Frees what libpng kept in the image struct, whether or not the write succeeded.
    png_image_free(&image);
    return written;
}

}  // namespace platform
