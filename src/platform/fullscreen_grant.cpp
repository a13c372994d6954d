#include "platform/fullscreen_grant.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

constexpr long kMostAtomsRead = 1024;  // a window manager supports a few hundred hints at most

// Whether the window manager lists `hint` among the hints it supports, on the root window.
bool WindowManagerSupports(Display* display, const char* hint) {
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    const Atom wanted = XInternAtom(display, hint, True);
    if (supported == None || wanted == None) return false;  // never named by anyone on this display
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, kMostAtomsRead, False, XA_ATOM, &type,
                           &format, &count, &left, &data) != Success)
        return false;
    bool found = false;
    if (data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data) XFree(data);
    return found;
}

}  // namespace

bool FullscreenCanBeGranted(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    return WindowManagerSupports(info.info.x11.display, "_NET_WM_STATE_FULLSCREEN");
}

#else

bool FullscreenCanBeGranted(SDL_Window*) { return true; }

#endif

}  // namespace platform
