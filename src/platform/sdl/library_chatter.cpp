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
// Nothing happens where the library or its setter is missing.
template <typename SetterResult, typename Handler>
void SetMessageHandler(const char* soname, const char* setterName, Handler handler) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    using Setter = SetterResult (*)(Handler);
    if (auto set = reinterpret_cast<Setter>(dlsym(library, setterName))) set(handler);
}

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

std::atomic<bool> waylandHushed{false};
void WaylandLog(const char* fmt, va_list args) {
    if (!waylandHushed) std::vfprintf(stderr, fmt, args);  // as libwayland's own handler does
}

}  // namespace

void SilenceSoundLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        SetMessageHandler<int>("libasound.so.2", "snd_lib_error_set_handler", DropAlsaError);
    });
}

void HushDisplayLibrary(bool hushed) {
    static std::once_flag once;
    std::call_once(once, [] {
        SetMessageHandler<void>("libwayland-client.so.0", "wl_log_set_handler_client", WaylandLog);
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
