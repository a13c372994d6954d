/*
 * Writes a Canvas to a PNG file with libpng at compression level 9. Any libpng error jumps back to
 * the setjmp point, which frees the libpng structs and throws; the unique_ptr closes the file.
 * Palette pictures collect the distinct RGB colours in a sorted map, give each its index and write
 * one index byte per pixel, ignoring alpha. RGB and RGBA pictures write three or four bytes per
 * pixel. Each row is built in full before the header and image are written.
 */
#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Packs RGB into a 24-bit number and drops alpha, so colours that differ only in alpha share one
// palette entry; e.g. (1,2,3) gives 0x010203.
uint32_t key(Rgba c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

}  // namespace

void writePng(const std::string& path, const Canvas& canvas, PngKind kind) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + path);
    }
    png_init_io(png, file.get());
    png_set_compression_level(png, 9);

    const int w = canvas.width(), h = canvas.height();
    std::vector<std::vector<png_byte>> rows(h);
    std::vector<png_color> palette;
    if (kind == PngKind::Palette) {
        std::map<uint32_t, int> index;
        for (const Rgba& c : canvas.pixels())
            if (!index.count(key(c))) index[key(c)] = 0;
        // An 8-bit palette image can index at most 256 entries.
        if (index.size() > 256) throw std::runtime_error(path + ": more than 256 colours");
        // The map iterates in ascending key order, so palette indices follow the sorted colours
        // and the same picture always gets the same palette.
        for (auto& [k, i] : index) {
            i = static_cast<int>(palette.size());
            palette.push_back({png_byte(k >> 16), png_byte(k >> 8), png_byte(k)});
        }
        png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) rows[y].push_back(png_byte(index[key(canvas.get(x, y))]));
    } else {
        const bool alpha = kind == PngKind::Rgba;
        png_set_IHDR(png, info, w, h, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba c = canvas.get(x, y);
                if (alpha && c.a == 0) c = kClear;  // nothing hides in fully transparent pixels
                rows[y].insert(rows[y].end(), {c.r, c.g, c.b});
                if (alpha) rows[y].push_back(c.a);
            }
    }
    // png_write_image takes one pointer per row, and rows must stay alive until it returns.
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}
