// The window counts the frames it draws only once the timing log asks for them, but always
// knows when its first frame went out: the title's figure is measured from it.
// Runs SDL's offscreen video driver; skipped where that driver is missing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

void ShowFrames(int count) {
    for (int i = 0; i < count; ++i) {
        ClearScreen();
        PresentFrame(0);
    }
}

TEST(FrameTiming, FramesCountOnlyOnceAskedForWhileTheFirstShownIsAlwaysKnown) {
    const char* oldDriver = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = oldDriver ? oldDriver : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    UseSdlBackend();
    const bool open = OpenWindow(800, 600, 0, 60, 0);
    if (oldDriver) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    if (!open) {
        headless::Use();
        GTEST_SKIP() << "no offscreen SDL video driver here";
    }
    EXPECT_LT(MsSinceFirstFrameShown(), 0) << "nothing shown yet";

    ShowFrames(3);
    EXPECT_EQ(WindowFramesDrawn().frames, 0) << "nobody asked";
    EXPECT_GE(MsSinceFirstFrameShown(), 0);

    TimeFramesDrawn();
    ShowFrames(2);
    EXPECT_EQ(WindowFramesDrawn().frames, 2);
    headless::Use();
}

}  // namespace
