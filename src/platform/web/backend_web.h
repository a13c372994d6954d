#pragma once
// The SDL backend in a web page. The game's loops block as they do on the desktop; under
// Asyncify each wait hands the page back to the browser. Every pass of a loop waits once:
// for the next animation frame after a frame is shown, and, in a pass that shows none, when
// the system is looked at next. The sounds decode a little each time, there being no threads.

#include "platform/sdl/backend_sdl.h"
#include "platform/web/web_frame_pacer.h"

namespace platform {

class WebBackend : public SdlBackend {
public:
    WebBackend();
    ~WebBackend() override;

    void PresentFrame(int sync) override;
    void PumpEvents() override;
    void WaitBetweenPolls() override;
    void SleepMs(int ms) override;
    FramePacer& Pacer() override { return webPacer_; }

private:
    void Waited() { waitedSincePump_ = true; }
    static int WatchWindow(void* backend, SDL_Event* event);

    bool waitedSincePump_ = false;
    WebFramePacer webPacer_{[this] { WaitBetweenPolls(); }};
};

}  // namespace platform
