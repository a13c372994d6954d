/*
 * Frame stepping and self-removal shared by the effects.
 */
#include "effects/effect.h"

#include "app/globals.h"
#include "app/program.h"

bool tEffect::advanceAnimation(int stepMs, const ImagePtr& image) {
    // Before animTimer passes nothing changes, so the frame advances at most once per stepMs.
    if (program->time <= animTimer) return false;
    animTimer = static_cast<int>(program->time + stepMs);
    frame += 1;
    return frame > static_cast<float>(image->frameCount() - 1);
}

void tEffect::removeFrom(TList& list) { list.Remove(shared_from_this()); }
