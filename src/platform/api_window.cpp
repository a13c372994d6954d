// Window, frame and clock calls, forwarded to the active backend.

#include "platform/audio/mixer.h"
#include "platform/backend.h"
#include "platform/images/png_decode.h"
#include "platform/platform.h"
#include "platform/replay_tape_hooks.h"

using platform::ActiveBackend;

void SetWindowTitle(const std::string& title) { ActiveBackend().SetWindowTitle(title); }

void SetWindowIcon(const unsigned char* png, std::size_t size) {
    try {
        ActiveBackend().SetWindowIcon(platform::DecodePng(png, size));
    } catch (const std::runtime_error&) {
        // A window without its icon is still the game's window.
    }
}

bool OpenWindow(int width, int height, int depth, int hertz, int flags) {
    return ActiveBackend().OpenWindow(width, height, depth, hertz, flags);
}

void ClearScreen() { ActiveBackend().ClearScreen(); }

namespace {
// Counted here after each call into the backend, whichever backend presents.
int64_t g_framesPresented = 0;
}  // namespace

void PresentFrame(int sync) {
    ActiveBackend().PresentFrame(sync);
    ++g_framesPresented;
}

int64_t FramesPresented() { return g_framesPresented; }

int CloseRequested() { return ActiveBackend().Input().TakeCloseRequest(); }

bool QuitPending() { return ActiveBackend().Input().QuitPending() || tape::StopRequested(); }

// The raw time is read through the tape hooks and turned into game time by the backend's game
// clock, which HoldGame marks.
int64_t ClockMs() {
    auto& backend = ActiveBackend();
    return backend.GameClock().Game(tape::Clock(backend));
}

// Hold and release use the same raw reading as ClockMs, and the mixer is held alongside, so sounds
// neither play nor advance while the game is held.
void HoldGame(bool held) {
    auto& backend = ActiveBackend();
    const int64_t raw = tape::Clock(backend);
    if (held) backend.GameClock().Hold(raw);
    else backend.GameClock().Release(raw);
    backend.Audio().SetHeld(held);
}

void SleepMs(int ms) {
    // Zero or negative times return at once without reaching the tape.
    if (ms > 0) tape::Sleep(ActiveBackend(), ms);
}
