/*
 * Packs PNG images into .ico bytes and writes the icon file. writeWindowsIcon gathers the square
 * catalogue pictures named with kSizesPrefix and reads their PNGs from dir, so those files must
 * already be written. It then hands them to windowsIcon, which lays out the header, one directory
 * entry per image, and then the image data.
 */
#include "windows_icon.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "catalog.h"

namespace fs = std::filesystem;

namespace {

const std::string kIconName = "icons/quendravox.ico";
const std::string kSizesPrefix = "icons/quendravox-";

// All multi-byte fields are written little-endian, low byte first.
void putU8(std::string& out, unsigned value) { out.push_back(static_cast<char>(value & 0xFF)); }
void putU16(std::string& out, unsigned value) {
    putU8(out, value);
    putU8(out, value >> 8);
}
void putU32(std::string& out, unsigned long value) {
    putU16(out, static_cast<unsigned>(value & 0xFFFF));
    putU16(out, static_cast<unsigned>(value >> 16));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string windowsIcon(const std::vector<IconImage>& images) {
    constexpr unsigned kHeaderBytes = 6, kEntryBytes = 16;
    std::string out;
    putU16(out, 0);  // reserved
    putU16(out, 1);  // an icon, not a cursor
    putU16(out, static_cast<unsigned>(images.size()));
    // The image data starts after the 6-byte header and 16 bytes per entry; with three images, the
    // first starts at byte 54.
    unsigned long offset = kHeaderBytes + kEntryBytes * images.size();
    for (const IconImage& image : images) {
        if (image.size < 1 || image.size > 256) throw std::runtime_error("an icon cannot be " + std::to_string(image.size) + " px");
        // The width and height fields are single bytes, so 256 cannot fit and 0 is written
        // instead.
        putU8(out, image.size == 256 ? 0 : image.size);  // 0 stands for 256
        putU8(out, image.size == 256 ? 0 : image.size);
        putU8(out, 0);   // no palette
        putU8(out, 0);   // reserved
        putU16(out, 1);  // planes
        putU16(out, 32);  // bits per pixel
        putU32(out, image.png.size());
        putU32(out, offset);
        offset += image.png.size();
    }
    // Appended in entry order so each recorded offset points at its own PNG.
    for (const IconImage& image : images) out += image.png;
    return out;
}

void writeWindowsIcon(const fs::path& dir, const std::string& filter) {
    // Does nothing unless filter is a substring of the icon's name.
    if (kIconName.find(filter) == std::string::npos) return;
    std::vector<IconImage> images;
    for (const PictureSpec& spec : pictureCatalog())
        if (spec.name.starts_with(kSizesPrefix) && spec.width == spec.height)
            images.push_back({spec.width, readFile(dir / dataPath(spec.name))});
    if (images.empty()) throw std::runtime_error("no icon pictures to pack into " + kIconName);
    const fs::path path = dir / dataPath(kIconName);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << windowsIcon(images);
    // A failed flush is reported as an exception rather than left silently short.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}
