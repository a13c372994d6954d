#pragma once
// Images already cut from an embedded picture, for a backend whose frames never change once
// made: loading the same picture again (a room entered again, the next game of a long run)
// hands out the same frames instead of decoding the PNG and cutting it once more.
//
// Entries are keyed by the PNG bytes, which the embedded store keeps at one place for the
// whole run, and by how they were cut. Each caller gets an image of its own, so setting its
// pivot changes no other.

#include <cstddef>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/platform.h"

namespace platform {

struct ImageCut {
    const unsigned char* png = nullptr;
    std::size_t size = 0;
    bool whole = false;  // the whole picture is the one frame; the cells below are unused
    int cellWidth = 0, cellHeight = 0;
    int firstCell = 0, cellCount = 1;
    int flags = 0;

    auto Tied() const { return std::tie(png, size, whole, cellWidth, cellHeight, firstCell, cellCount, flags); }
    bool operator<(const ImageCut& other) const { return Tied() < other.Tied(); }
};

class KeptImages {
public:
    ImagePtr Find(const ImageCut& cut) const;  // a copy of the kept image, or null
    void Keep(const ImageCut& cut, const TImage& image);

private:
    mutable std::mutex mutex_;
    std::map<ImageCut, TImage> images_;
};

}  // namespace platform
