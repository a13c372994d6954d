/*
 * Keeps one process-wide window choice, built on first use; ChooseWindow can only switch
 * fullscreen on and ignores scales below 1.
 */
#include "platform/window/window_choice.h"

#include "platform/platform.h"

namespace platform {

WindowChoice& ChosenWindow() {
    static WindowChoice choice;
    return choice;
}

}  // namespace platform

void ChooseWindow(bool fullscreen, int artScale) {
    auto& choice = platform::ChosenWindow();
    if (fullscreen) choice.fullscreen = true;
    if (artScale > 0) choice.artScale = artScale;
}
