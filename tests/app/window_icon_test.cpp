// The game's icon: drawn at every size a desktop asks for, and shown on the game's window.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/program.h"
#include "app/startup.h"
#include "platform/headless/headless.h"
#include "platform/images/png_decode.h"
#include "platform/platform.h"

namespace {

TEST(WindowIcon, EverySizeIsASquareOfThatSizeWithItsCornersClear) {
    const char* root = std::getenv("QV_SOURCE_DIR");
    ASSERT_TRUE(root) << "run through ctest, which sets QV_SOURCE_DIR";
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        std::ifstream in(std::string(root) + "/data/icons/quendravox-" + std::to_string(size) + ".png", std::ios::binary);
        const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
        ASSERT_FALSE(bytes.empty());
        const platform::Picture icon = platform::DecodePng(bytes.data(), bytes.size());
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        // A shape on a clear ground, so it sits on any desktop; and the shape fills much of the square.
        EXPECT_EQ(icon.PixelAt(0, 0)[3], 0);
        EXPECT_EQ(icon.PixelAt(size - 1, 0)[3], 0);
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) opaque += icon.PixelAt(x, y)[3] == 255;
        EXPECT_GT(opaque, size * size * 2 / 5);
    }
}

TEST(WindowIcon, TheGamesWindowShowsItAndBytesThatAreNoPictureChangeNothing) {
    headless::Use();
    headless::SetMsPerPoll(1);
    headless::At(100, [] { headless::PressKey(Keys::ESCAPE); });  // leaves the title
    headless::At(200, [] { headless::RequestClose(); });
    EXPECT_EQ(startGame(), 0);
    EXPECT_EQ(headless::WindowIconSize(), 64);

    const unsigned char garbage[] = {1, 2, 3, 4};
    SetWindowIcon(garbage, sizeof garbage);
    EXPECT_EQ(headless::WindowIconSize(), 64);
    if (program) program->list.Clear();
    program.reset();
}

}  // namespace
