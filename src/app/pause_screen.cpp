/*
 * Draws the pause overlay. A black-tinted full-screen picture at 0.6 alpha dims the scene, then
 * the title and a hint naming the currently bound keys are centred over it, and the scale is left
 * at 1.
 */
#include "app/pause_screen.h"

#include <string>

#include "app/constants.h"
#include "assets/gfx.h"
#include "platform/platform.h"

namespace {

constexpr float kDimAlpha = 0.6f;
constexpr float kTitleScale = 4.0f;
constexpr float kHintScale = 2.0f;
constexpr float kGlyphWidth = 8.0f;  // the font's advance at scale 1

void drawCentred(const std::string& text, float scale, float y) {
    SetDrawScale(scale, scale);
    // Width comes from the fixed advance: "PAUSED" at scale 4 is 8 * 4 * 6 = 192 pixels, and
    // drawing starts half the leftover width in.
    const float width = kGlyphWidth * scale * static_cast<float>(text.size());
    DrawString(text, (Constants::SCREEN_WIDTH - width) / 2, y);
}

}  // namespace

std::string pauseHint() {
    return "press " + KeyNameFor(Keys::P) + " to resume, " + KeyNameFor(Keys::ESCAPE) + " to quit";
}

void drawPauseScreen() {
    // The white flash's picture covers the screen; tinted black it darkens the scene beneath.
    SetColor(0, 0, 0);
    SetAlpha(kDimAlpha);
    SetDrawScale(2, 2);
    DrawImageFrame(tGfx::imgWhiteScreen, 0, 0, 0);

    SetColor(255, 255, 255);
    SetAlpha(1);
    const float middle = Constants::SCREEN_HEIGHT / 2.0f;
    drawCentred("PAUSED", kTitleScale, middle - 16 * kTitleScale);
    drawCentred(pauseHint(), kHintScale, middle + 16);
    SetDrawScale(1, 1);
}
