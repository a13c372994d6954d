#include "platform/web/backend_web.h"

#include <emscripten.h>

#include "platform/web/page.h"

namespace platform {

WebBackend::WebBackend() : SdlBackend(false) {
    SDL_AddEventWatch(WatchWindow, this);
}

WebBackend::~WebBackend() { SDL_DelEventWatch(WatchWindow, this); }

int WebBackend::WatchWindow(void* backend, SDL_Event* event) {
    // A hidden tab is out of the player's sight: the game pauses as when the page loses the
    // keyboard.
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN)
        static_cast<WebBackend*>(backend)->Input().LoseFocus();
    return 0;
}

void WebBackend::PresentFrame(int) {
    // The browser's animation frames pace every screen, the pause screen's included; SDL
    // would otherwise also hand the page back after every frame it swaps.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    SdlBackend::PresentFrame(0);
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "1");
    web::FrameShown();
    web::WaitForFrame();
    Waited();
}

void WebBackend::PumpEvents() {
    if (!waitedSincePump_) web::WaitForFrame();  // a pass that showed no frame still lets the page live
    waitedSincePump_ = false;
    SdlBackend::PumpEvents();
}

void WebBackend::WaitBetweenPolls() {
    web::WaitForFrame();
    Waited();
}

void WebBackend::SleepMs(int ms) {
    emscripten_sleep(static_cast<unsigned>(ms > 0 ? ms : 0));
    Waited();
}

std::unique_ptr<Backend> MakeWindowBackend() { return std::make_unique<WebBackend>(); }

}  // namespace platform
