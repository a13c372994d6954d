#include "platform/headless/virtual_display_pacer.h"

namespace platform {
namespace {
constexpr int kStillRateHz = 60;  // a still screen's looks at the keyboard without a display
}  // namespace

int64_t VirtualDisplayPacer::TickAtOrAfter(int64_t ms) const {
    // Refresh k falls on ms ceil(k * 1000 / hertz).
    const int64_t k = (ms * hertz_ + 999) / 1000;
    return (k * 1000 + hertz_ - 1) / hertz_;
}

void VirtualDisplayPacer::RestAFrame() {
    const int64_t now = clock_.Now();
    const int hertz = hertz_ > 0 ? hertz_ : kStillRateHz;
    const int64_t next = (now * hertz / 1000 + 1) * 1000;
    clock_.AdvanceTo((next + hertz - 1) / hertz);
}

void VirtualDisplayPacer::WaitForNextFrame() {
    if (hertz_ == 0) return;
    const int64_t now = clock_.Now();
    int64_t tick = TickAtOrAfter(now);
    if (tick <= lastTick_) tick = TickAtOrAfter(lastTick_ + 1);  // one frame a refresh
    if (tick > now) {
        ++rests_;
        restedMs_ += tick - now;
        clock_.AdvanceTo(tick);
    }
    lastTick_ = tick;
}

}  // namespace platform
