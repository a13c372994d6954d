/*
 * Builds small PNGs for tests. A Grid of 0xAARRGGBB pixels is turned into packed channel bytes or
 * palette indices and encoded in memory with libpng's simplified write API. RegisterBytes then
 * moves the bytes into storage that lives for the whole process, registers a pointer to them with
 * RegisterEmbeddedFile, and returns the "incbin::" name that the image loaders accept. RegisterPng
 * chains the two steps. If encoding fails, a std::runtime_error carrying libpng's message is
 * thrown.
 */
#pragma once
// Small pictures for the platform tests: drawn as pixel grids, encoded to PNG bytes with
// libpng and registered in the embedded store under a test's own name.

#include <png.h>

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace png_fixture {

// 0xAARRGGBB, row-major.
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    // Casting to size_t before multiplying keeps a large w*h from overflowing int; every pixel
    // starts as fill, which defaults to 0.
    Grid(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    // Nothing is bounds-checked, so x must be in [0, width) and y in [0, height); for example,
    // at(1, 1) in a 6 x 2 grid is index 7.
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

enum class Kind { Rgba, Rgb, Palette, PaletteWithAlpha };

inline std::vector<unsigned char> Encode(const Grid& grid, Kind kind = Kind::Rgba) {
    // The simplified API needs a zeroed png_image with version set before it is used.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(grid.width);
    image.height = static_cast<png_uint_32>(grid.height);
    std::vector<unsigned char> data;
    std::vector<unsigned char> colormap;
    if (kind == Kind::Rgba || kind == Kind::Rgb) {
        const int channels = kind == Kind::Rgba ? 4 : 3;
        image.format = kind == Kind::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
        for (uint32_t p : grid.pixels) {
            // Channels are written in R, G, B order with alpha last, so 0xFF00FF00 becomes 00 FF
            // 00 FF; in Rgb mode the alpha byte is dropped.
            data.push_back(static_cast<unsigned char>(p >> 16));
            data.push_back(static_cast<unsigned char>(p >> 8));
            data.push_back(static_cast<unsigned char>(p));
            if (channels == 4) data.push_back(static_cast<unsigned char>(p >> 24));
        }
    } else {
        // One palette entry per distinct colour.
        const bool withAlpha = kind == Kind::PaletteWithAlpha;
        image.format = withAlpha ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGB_COLORMAP;
        std::vector<uint32_t> palette;
        for (uint32_t p : grid.pixels) {
            // Without alpha, the top byte is forced to 0xFF, so pixels that differ only in alpha
            // share one entry.
            uint32_t colour = withAlpha ? p : (p | 0xFF000000u);
            size_t index = 0;
            while (index < palette.size() && palette[index] != colour) ++index;
            if (index == palette.size()) palette.push_back(colour);
            data.push_back(static_cast<unsigned char>(index));
        }
        // The colormap uses the same byte order as the direct formats, one entry per palette
        // colour.
        for (uint32_t c : palette) {
            colormap.push_back(static_cast<unsigned char>(c >> 16));
            colormap.push_back(static_cast<unsigned char>(c >> 8));
            colormap.push_back(static_cast<unsigned char>(c));
            if (withAlpha) colormap.push_back(static_cast<unsigned char>(c >> 24));
        }
        image.colormap_entries = static_cast<png_uint_32>(palette.size());
    }
    png_alloc_size_t size = 0;
    // The first call has a null buffer, so libpng only reports the size it needs in size; a row
    // stride of 0 means rows are packed with no padding.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, data.data(), 0,
                                   colormap.empty() ? nullptr : colormap.data())) {
        throw std::runtime_error(image.message);
    }
    std::vector<unsigned char> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, data.data(), 0,
                                   colormap.empty() ? nullptr : colormap.data())) {
        throw std::runtime_error(image.message);
    }
    // The second call writes the actual length back into size, and the buffer is trimmed to that
    // length.
    bytes.resize(size);
    return bytes;
}

// The store keeps pointers, so the bytes live for the rest of the test run.
inline std::string RegisterBytes(const std::string& name, std::vector<unsigned char> bytes) {
    // A deque never moves its existing elements on push_back, so the pointers handed to earlier
    // registrations stay valid.
    static std::deque<std::vector<unsigned char>> kept;
    kept.push_back(std::move(bytes));
    RegisterEmbeddedFile(name, kept.back().data(), kept.back().size());
    return "incbin::" + name;
}

inline std::string RegisterPng(const std::string& name, const Grid& grid, Kind kind = Kind::Rgba) {
    return RegisterBytes(name, Encode(grid, kind));
}

}  // namespace png_fixture
