// The Windows program's icon file, data/icons/quendravox.ico, must hold the desktop icon exactly
// as drawn at every size: a redrawn icon whose .ico was not packed again would show the old one
// on Windows alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/files.h"

namespace fs = std::filesystem;

namespace {

// Reads `count` bytes starting at `at` as a little-endian unsigned number, as ICO headers store
// them. The loop starts at the highest byte and shifts each lower one in, so bytes 0x10 0x00 give
// 16. bytes.at throws on a read past the end.
unsigned le(const std::string& bytes, std::size_t at, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

fs::path iconsFolder() {
    // Without the variable the folder is empty, which the test turns into a failure with a hint.
    const char* root = std::getenv("QV_SOURCE_DIR");
    return root ? fs::path(root) / "data" / "icons" : fs::path();
}

}  // namespace

TEST(WindowsIcon, HoldsEveryDrawnSizeByteForByte) {
    const fs::path folder = iconsFolder();
    ASSERT_FALSE(folder.empty()) << "run through ctest, which sets QV_SOURCE_DIR";
    const std::string ico = readFile(folder / "quendravox.ico");
    ASSERT_GE(ico.size(), 6u);
    // The 6-byte header holds a reserved zero, a type of 1 for an icon, and the number of
    // pictures.
    EXPECT_EQ(le(ico, 0, 2), 0u);
    EXPECT_EQ(le(ico, 2, 2), 1u) << "an icon, not a cursor";
    const unsigned count = le(ico, 4, 2);

    std::set<int> drawn;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // substr(11) skips "quendravox-", and std::stoi stops at ".png", so "quendravox-48.png"
        // gives 48.
        if (name.starts_with("quendravox-") && name.ends_with(".png")) drawn.insert(std::stoi(name.substr(11)));
    }
    ASSERT_EQ(count, drawn.size()) << "one picture for each size drawn";

    std::set<int> held;
    // Pictures start after the header and one 16-byte directory entry per picture; `end` tracks
    // where the next one must begin.
    std::size_t end = 6 + 16 * count;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        // A width or height byte of 0 stands for 256, the only size that does not fit in one byte.
        const int width = le(ico, entry, 1) == 0 ? 256 : static_cast<int>(le(ico, entry, 1));
        const int height = le(ico, entry + 1, 1) == 0 ? 256 : static_cast<int>(le(ico, entry + 1, 1));
        SCOPED_TRACE("the " + std::to_string(width) + " px picture");
        EXPECT_EQ(width, height);
        EXPECT_EQ(le(ico, entry + 4, 2), 1u) << "planes";
        EXPECT_EQ(le(ico, entry + 6, 2), 32u) << "bits per pixel";
        const std::size_t size = le(ico, entry + 8, 4), offset = le(ico, entry + 12, 4);
        // Checked before substr, so a bad offset fails here instead of comparing a short slice.
        ASSERT_LE(offset + size, ico.size());
        EXPECT_EQ(offset, end) << "the pictures follow each other without gaps";
        end = offset + size;
        // The stored bytes must be the PNG file itself, found by the entry's width.
        EXPECT_TRUE(ico.substr(offset, size) == readFile(folder / ("quendravox-" + std::to_string(width) + ".png")))
            << "not the PNG drawn at that size";
        held.insert(width);
    }
    // Together with the gap check, the pictures fill the file from the directory to the last byte.
    EXPECT_EQ(end, ico.size()) << "nothing after the last picture";
    EXPECT_EQ(held, drawn);
}
