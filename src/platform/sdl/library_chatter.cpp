#include "platform/sdl/library_chatter.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {

// The libraries are loaded here by the names SDL loads them by, so that both share one copy and
// the handler set here is the one SDL's calls meet. The handles are kept for the whole run.
void* Library(const char* soname) { return dlopen(soname, RTLD_NOW | RTLD_LOCAL); }

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

using WaylandLogHandler = void (*)(const char* fmt, va_list args);
std::atomic<bool> waylandHushed{false};
void WaylandLog(const char* fmt, va_list args) {
    if (!waylandHushed) std::vfprintf(stderr, fmt, args);  // as libwayland's own handler does
}

}  // namespace

void SilenceSoundLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        void* alsa = Library("libasound.so.2");
        if (!alsa) return;
        using SetHandler = int (*)(AlsaErrorHandler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(DropAlsaError);
    });
}

void HushDisplayLibrary(bool hushed) {
    static std::once_flag once;
    std::call_once(once, [] {
        void* wayland = Library("libwayland-client.so.0");
        if (!wayland) return;
        using SetHandler = void (*)(WaylandLogHandler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(wayland, "wl_log_set_handler_client"))) set(WaylandLog);
    });
    waylandHushed = hushed;
}

}  // namespace platform

#else

namespace platform {

// Neither library is found here: Windows and the web page speak through others, which keep quiet.
void SilenceSoundLibrary() {}
void HushDisplayLibrary(bool) {}

}  // namespace platform

#endif
