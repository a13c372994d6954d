#include "platform/sdl/fullscreen_grant.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

constexpr long kMostAtomsRead = 1024;  // a window manager supports a few hundred hints at most

// The values of the root window's property `name`, of type `type`, as 32-bit items.
std::vector<unsigned long> RootProperty(Display* display, const char* name, Atom type) {
    std::vector<unsigned long> values;
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return values;  // never named by anyone on this display
    Atom gotType = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, kMostAtomsRead, False, type, &gotType,
                           &format, &count, &left, &data) == Success &&
        data && gotType == type && format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data) XFree(data);
    return values;
}

// A window manager of today announces itself on the root window, then lists what it supports
// there; fullscreen is granted by one that has done either (a game started with the desktop
// may ask between the two).
bool WindowManagerGrantsFullscreen(Display* display) {
    if (!RootProperty(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty()) return true;
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    for (unsigned long hint : RootProperty(display, "_NET_SUPPORTED", XA_ATOM))
        if (fullscreen != None && hint == fullscreen) return true;
    return false;
}

}  // namespace

bool FullscreenCanBeGranted(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    return WindowManagerGrantsFullscreen(info.info.x11.display);
}

#else

bool FullscreenCanBeGranted(SDL_Window*) { return true; }

#endif

}  // namespace platform
