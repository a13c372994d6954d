#pragma once
// Paced play in a web page. The browser's animation frames are the display's refreshes: every
// frame shown already waited for the next one as it went out, so a pass has nothing more to
// wait for, and a still screen rests by waiting for one.

#include <functional>
#include <utility>

#include "platform/window/frame_pacer.h"

namespace platform {

class WebFramePacer : public FramePacer {
public:
    explicit WebFramePacer(std::function<void()> waitForAnimationFrame) : wait_(std::move(waitForAnimationFrame)) {}

    void WaitForNextFrame() override {}
    void RestAFrame() override { wait_(); }

private:
    std::function<void()> wait_;
};

}  // namespace platform
