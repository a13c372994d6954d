#include "app/sequences.h"

#include <limits>

#include "app/constants.h"
#include "app/controls_panel.h"
#include "app/globals.h"
#include "app/reveal.h"
#include "app/screen_keys.h"
#include "platform/platform.h"

namespace {

ImagePtr screen(const char* name) { return LoadImageFile(std::string("incbin::") + name, 0); }

void drawScreen(const ImagePtr& picture) { DrawImageFrame(picture, 0, 0, 0); }

// The intro page's prompt, once its text is all there: in the title's yellow and shadow, on the
// line where the title and the systems check have theirs.
void drawIntroPrompt() {
    const std::string line = "PRESS SPACE";
    constexpr float kArt = 2.0f;
    constexpr int kLineTop = 276;
    const float x = kArt * ((Constants::SCREEN_WIDTH / kArt - 8.0f * static_cast<float>(line.size())) / 2);
    SetColor(88, 36, 22);
    DrawString(line, x + kArt, kArt * (kLineTop + 1));
    SetColor(255, 216, 0);
    DrawString(line, x, kArt * kLineTop);
    SetColor(255, 255, 255);
}

}  // namespace

std::string robotsUsedLine(uint8_t robots) {
    return std::to_string(robots) + (robots <= 1 ? " robot was" : " robots were") +
           " used in the making of peace.";
}

bool playIntro(const std::function<void()>& whileTitleShows) {
    // The title comes first of all; the rest is loaded while the player looks at it.
    ImagePtr title = screen("Gfx\\Intro\\titleScreen.png");
    SoundPtr jingle = LoadSound("incbin::Music/titleJingle.ogg", 0);

    SetBlend(Blend::ALPHA);
    SetAlpha(1);
    SetDrawScale(2, 2);
    ClearScreen();
    PlayOnChannel(jingle, nullptr);
    drawScreen(title);
    PresentFrame(PresentSync::PACED);
    if (whileTitleShows) whileTitleShows();
    ImagePtr introText = screen("Gfx\\Intro\\introText.png");
    ImagePtr fader = screen("Gfx\\End\\endFader.png");
    ImagePtr systemsCheck = screen("Gfx\\Intro\\systemsCheck.png");
    ImagePtr keyCaps = loadKeyCaps();
    if (waitForScreenKey() == ScreenKey::QUIT) return false;
    ClearKeys();

    // The intro text stays, once uncovered, until a character key is typed. The quit key types
    // one too, but it ends the game here as everywhere.
    revealUntilTyped(introText, fader, std::numeric_limits<float>::infinity(), drawIntroPrompt);
    if (QuitPending() || KeyPresses(Keys::ESCAPE) > 0) return false;

    ClearScreen();
    drawScreen(systemsCheck);
    drawControlsPanel(keyCaps);
    PresentFrame(PresentSync::PACED);
    return waitForScreenKey() == ScreenKey::GO_ON;
}

void playEnding() {
    ImagePtr endMessage = screen("Gfx\\End\\endMessage.png");
    ImagePtr fader = screen("Gfx\\End\\endFader.png");

    ClearKeys();
    SetBlend(Blend::ALPHA);
    SetDrawScale(2, 2);
    SetAlpha(1);
    const bool skipped = revealUntilTyped(endMessage, fader, 600.0f);
    if (QuitPending()) return;
    if (!skipped) WaitForKey();
    if (QuitPending()) return;

    ClearScreen();
    SetColor(255, 255, 0);
    DrawString(robotsUsedLine(robotsUsed), 40, 80);
    PresentFrame(PresentSync::PACED);
    WaitForKey();
}
