/* Presses a key in a window COUNT times, at uneven moments (so the presses fall anywhere
 * between two frames), and prints when each press was sent: the monotonic clock in ns, as the
 * game's timing log has it (key_shown_ns). The press goes to the window as xdotool's --window
 * sends it.
 *
 * usage: key_sender WINDOW-ID COUNT KEYSYM-NAME */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long long now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void sleep_ms(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

static void send_key(Display* display, Window window, KeyCode code, int press) {
    XKeyEvent event = {0};
    event.type = press ? KeyPress : KeyRelease;
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.subwindow = None;
    event.time = CurrentTime;
    event.same_screen = True;
    event.keycode = code;
    XSendEvent(display, window, True, press ? KeyPressMask : KeyReleaseMask, (XEvent*)&event);
    XFlush(display);
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: key_sender WINDOW-ID COUNT KEYSYM-NAME\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    const Window window = (Window)strtoul(argv[1], NULL, 0);
    const int count = atoi(argv[2]);
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(argv[3]));
    srand(12345);
    for (int i = 0; i < count; ++i) {
        sleep_ms(150 + rand() % 200);
        const long long sent = now_ns();
        send_key(display, window, code, 1);
        printf("%lld\n", sent);
        sleep_ms(40);
        send_key(display, window, code, 0);
    }
    XCloseDisplay(display);
    return 0;
}
