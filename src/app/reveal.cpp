#include "app/reveal.h"

#include <cmath>

#include "app/constants.h"
#include "app/delta.h"

namespace {

constexpr float kFaderSpeed = 60.0f;  // px per second the fader slides down
constexpr int kArtPixel = 2;          // the pages are drawn at twice their pictures' size
// How far below its top edge the fader picture (Gfx\End\endFader.png) turns solid black.
constexpr int kFaderSolidFrom = 42 * kArtPixel;

void drawPage(const ImagePtr& page) { DrawImageFrame(page, 0, 0, 0); }

}  // namespace

void drawRevealFrame(const ImagePtr& page, const ImagePtr& fader, int edge) {
    ClearScreen();
    SetDrawClip(0, 0, Constants::SCREEN_WIDTH, edge + kFaderSolidFrom);
    drawPage(page);
    DrawImageFrame(fader, 0, static_cast<float>(edge), 0);
    ClearDrawClip();
}

bool revealUntilTyped(const ImagePtr& page, const ImagePtr& fader, float limit, void (*overStill)()) {
    float y = 0.0f;
    int drawnAt = -kArtPixel;
    bool still = false;
    Delta::Start();
    while (!QuitPending()) {
        if (!still) {
            Delta::Update();
            // The fader's edge moves in whole art pixels; between two of them the screen would
            // show the same picture again, so the pass rests instead of drawing it.
            const int edge = static_cast<int>(std::floor(y / kArtPixel)) * kArtPixel;
            if (edge > drawnAt) {
                drawRevealFrame(page, fader, edge);
                drawnAt = edge;
                still = edge >= Constants::SCREEN_HEIGHT;
                if (still && overStill) overStill();
                PresentFrame(PresentSync::PACED);
            } else {
                RestAFrame();
            }
            y += kFaderSpeed * Delta::Time();
        } else {
            if (WindowChanged()) {
                ClearScreen();
                drawPage(page);
                if (overStill) overStill();
                PresentFrame(PresentSync::AT_ONCE);
            }
            RestAFrame();
        }
        PollEvents();
        if (NextTypedChar() != 0) return true;
        if (y > limit) return false;
    }
    return false;
}
