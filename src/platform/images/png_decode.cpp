#include "platform/images/png_decode.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace platform {
namespace {

// Larger than anything the game draws; refuses absurd sizes from a damaged header before
// trying to allocate them.
constexpr png_uint_32 kMaxSide = 8192;

}  // namespace

Picture DecodePng(const unsigned char* bytes, std::size_t size) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!bytes || size == 0) throw std::runtime_error("no bytes");
    if (!png_image_begin_read_from_memory(&image, bytes, size)) {
        throw std::runtime_error(image.message);
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        throw std::runtime_error("unsupported size " + std::to_string(image.width) + " x " +
                                 std::to_string(image.height));
    }
    // The simplified reader expands palette, grey, tRNS and 16-bit samples to plain RGBA.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        std::string reason = image.message;
        png_image_free(&image);
        throw std::runtime_error(reason);
    }
    return picture;
}

}  // namespace platform
