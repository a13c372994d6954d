#pragma once
// The white flash that ends the game after the boss's destruction: the screen stays white for
// 1.25 s, fades back to the room over the next 1.25 s, and then the game is completed. Lives
// in the UI list. For light-sensitive players it comes up over half a second instead.

#include <memory>

#include "effects/effect.h"

class tWhiteScreen : public tEffect {
public:
    // In the player's current room. The caller appends it to the UI list.
    static std::shared_ptr<tWhiteScreen> Create();

    // Fades; once faded, leaves the UI list and completes the game.
    void update() override;
    void draw() override;  // the whole screen, without camera or shake

    float alpha = 0;  // opacity; starts at 2, so it stays fully white while above 1

    // The opacity drawn for `alpha`. With reduced flashes the white fades in over the first
    // half second instead of striking at once; the rest is the same, and so is the time it
    // takes, since only the picture changes.
    static float shownAlpha(float alpha, bool reducedFlashes);
};
