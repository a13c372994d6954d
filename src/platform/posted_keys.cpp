// Keys the program presses by itself. One pressed now goes straight into the key tables, as a
// finger on the key would at the next look at the keyboard, so the very next query sees it. One
// pressed later takes the keyboard's own way: on the real window as SDL key and text events,
// which the next look after the delay takes in; headless when the virtual clock reaches it.

#include <SDL.h>

#include <cstdint>

#include "platform/headless/backend_headless.h"
#include "platform/platform.h"
#include "platform/sdl/backend_sdl.h"
#include "platform/sdl/sdl_keymap.h"

namespace {

void PushSdlKey(int key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = platform::SdlKeyOf(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    SDL_PushEvent(&event);
    // A real key that prints comes with its text; control keys type theirs with the key event.
    const int c = platform::TypedCharOfKey(key);
    if (down && c >= 32) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        text.text.text[0] = static_cast<char>(c);
        SDL_PushEvent(&text);
    }
}

// Runs on SDL's timer thread; pushing events is safe from there.
Uint32 PushLater(Uint32, void* packed) {
    const auto bits = reinterpret_cast<std::intptr_t>(packed);
    PushSdlKey(static_cast<int>(bits & 0xFF), (bits & 0x100) != 0);
    return 0;  // once
}

}  // namespace

void PostKey(int key, bool down, int delayMs) {
    if (key <= 0 || key > 255) return;
    auto& backend = platform::ActiveBackend();
    if (delayMs <= 0) {
        backend.Input().PressKey(key, down);
        return;
    }
    if (auto* headless = dynamic_cast<platform::HeadlessBackend*>(&backend)) {
        headless->Clock().At(headless->Clock().Now() + delayMs,
                             [headless, key, down] { headless->Input().PressKey(key, down); });
        return;
    }
    if (!dynamic_cast<platform::SdlBackend*>(&backend)) return;
    if (!SDL_WasInit(SDL_INIT_TIMER) && SDL_InitSubSystem(SDL_INIT_TIMER) != 0) return;
    const std::intptr_t packed = key | (down ? 0x100 : 0);
    SDL_AddTimer(static_cast<Uint32>(delayMs), PushLater, reinterpret_cast<void*>(packed));
}
