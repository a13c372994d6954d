#pragma once
// Paced play on the headless backend: a virtual display refreshing `hertz` times a second of the
// virtual clock. Each wait moves the clock on to the display's next refresh and counts the rest,
// so tests can see paced play rest between its frames. Without a refresh rate (the default) the
// headless screen has no display to wait for, and the waits return at once.

#include <cstdint>

#include "platform/headless/virtual_clock.h"
#include "platform/window/frame_pacer.h"

namespace platform {

class VirtualDisplayPacer final : public FramePacer {
public:
    explicit VirtualDisplayPacer(VirtualClock& clock) : clock_(clock) {}

    void SetRefreshRate(int hertz) { hertz_ = hertz > 0 ? hertz : 0; }
    void WaitForNextFrame() override;
    // To the next refresh of the virtual display, or the next 1/60 s without one.
    void RestAFrame() override;

    int64_t Rests() const { return rests_; }
    int64_t RestedMs() const { return restedMs_; }

private:
    int64_t TickAtOrAfter(int64_t ms) const;  // the first refresh at or after `ms`

    VirtualClock& clock_;
    int hertz_ = 0;
    int64_t lastTick_ = -1;  // the refresh the last frame waited for
    int64_t rests_ = 0;
    int64_t restedMs_ = 0;
};

}  // namespace platform
