// The choice between play paced to the display and the unpaced loop, and the wait for the next
// frame, which the active backend's pacer carries out.

#include "platform/backend.h"
#include "platform/platform.h"

namespace {
FramePacing g_pacing = FramePacing::DISPLAY;
}  // namespace

void ChooseFramePacing(FramePacing pacing) { g_pacing = pacing; }

FramePacing ChosenFramePacing() { return g_pacing; }

void WaitForNextFrame() {
    if (g_pacing == FramePacing::DISPLAY) platform::ActiveBackend().Pacer().WaitForNextFrame();
}

void RestAFrame() { platform::ActiveBackend().Pacer().RestAFrame(); }

int WindowChanged() { return platform::ActiveBackend().Input().TakeWindowChange(); }
