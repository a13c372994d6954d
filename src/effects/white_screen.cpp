/*
 * Drives the white flash that ends the game: alpha falls from 2 at 0.8 per second, so the screen
 * stays fully white for 1.25 s, clears at 2.5 s, and then update completes the game.
 */
#include "effects/white_screen.h"

#include <algorithm>

#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "player/battlebot.h"

namespace {
constexpr float kStartAlpha = 2.0f;
constexpr float kFadePerSecond = 0.8f;
constexpr float kGentleRiseSeconds = 0.5f;  // from the room to full white, with reduced flashes
}  // namespace

std::shared_ptr<tWhiteScreen> tWhiteScreen::Create() {
    auto flash = std::make_shared<tWhiteScreen>();
    flash->x = 0;
    flash->y = 0;
    flash->frame = 0;
    flash->alpha = kStartAlpha;
    flash->currentRoom = program->bot->currentRoom;
    return flash;
}

void tWhiteScreen::update() {
    alpha -= kFadePerSecond * Delta::Time();
    if (alpha < 0) {
        removeFrom(program->listUi);
        program->setState(gamestates::COMPLETED);
    }
}

// With reduced flashes the smaller of alpha and the rise is drawn: at 0.25 s alpha is 1.8 and
// secondsShown is 0.25, so 0.5 is drawn; from about 0.71 s alpha is the smaller and the picture
// matches the unreduced one.
float tWhiteScreen::shownAlpha(float alpha, bool reducedFlashes) {
    if (!reducedFlashes) return alpha;
    const float secondsShown = (kStartAlpha - alpha) / kFadePerSecond;
    return std::min(alpha, secondsShown / kGentleRiseSeconds);
}

void tWhiteScreen::draw() {
    SetAlpha(shownAlpha(alpha, FlashesReduced()));
    SetDrawScale(2, 2);
    DrawImageFrame(tGfx::imgWhiteScreen, x, y, static_cast<int>(frame));
}
