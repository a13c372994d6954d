#pragma once
// Base of the short-lived decorations (explosions, strike flashes, exit arrows, the white
// flash, the boss's steam): world objects that never affect play and take themselves out of
// their list when they are done.

#include "actors/object.h"
#include "platform/platform.h"

class tEffect : public tObject {
protected:
    // One step of a frame-by-frame animation: when the program time is past animTimer, re-arm
    // it `stepMs` later and show the next frame. True once the frame has run past the
    // image's last one, which is when the effect is over.
    bool advanceAnimation(int stepMs, const ImagePtr& image);
    // Takes this effect out of `list` (the world list or the UI list).
    void removeFrom(TList& list);
};
