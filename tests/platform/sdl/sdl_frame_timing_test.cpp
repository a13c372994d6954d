// The window counts the frames it draws only once the timing log asks for them, but always
// knows when its first frame went out: the title's figure is measured from it.
// Runs SDL's offscreen video driver; skipped where that driver is missing.

#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/sdl/offscreen_window.h"

namespace {

void ShowFrames(int count) {
    for (int i = 0; i < count; ++i) {
        ClearScreen();
        PresentFrame(PresentSync::AT_ONCE);
    }
}

TEST(FrameTiming, FramesCountOnlyOnceAskedForWhileTheFirstShownIsAlwaysKnown) {
    if (!offscreen_window::Open()) GTEST_SKIP() << "no offscreen SDL video driver here";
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
