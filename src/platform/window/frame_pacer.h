#pragma once
// When paced play draws its next frame. Each backend brings its own: the real window rests
// until the display's next refresh, the headless one moves its virtual clock on to the next
// refresh of a virtual display, and a browser would wait for its next animation frame.

namespace platform {

class FramePacer {
public:
    virtual ~FramePacer() = default;
    // Returns when the next frame is due; the game then polls, steps once, draws and presents.
    virtual void WaitForNextFrame() = 0;
    // A frame just went out on the screen.
    virtual void FramePresented() {}
    // A screen showing a still picture rests here between two looks at the keyboard: about a
    // refresh of the display, longer while nobody can see the window.
    virtual void RestAFrame() = 0;
};

}  // namespace platform
