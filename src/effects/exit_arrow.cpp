/*
 * A fading arrow that drifts outwards and lives in the UI list. Create sets its end time and fade
 * rate. update fades it and moves it by the frame time until it expires. draw picks the left or
 * right image.
 */
#include "effects/exit_arrow.h"

#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "assets/gfx.h"

namespace {
constexpr float kDriftSpeed = 50.0f;  // px/s outwards
}

std::shared_ptr<tExitArrow> tExitArrow::Create(float x, float y, const std::shared_ptr<tRoom>& room, int direction,
                                               int lifetime) {
    auto arrow = makeObjectAt<tExitArrow>(x, y, room);
    arrow->direction = direction;
    arrow->duration = static_cast<int32_t>(program->time + lifetime);
    arrow->alpha = 1.0f;
    // The fade rate is opacity lost per second: a lifetime of 2000 ms gives 0.5 per second, so
    // alpha reaches 0 as the lifetime ends.
    arrow->alphaDecrease = arrow->alpha / static_cast<float>(lifetime) * 1000.0f;
    return arrow;
}

void tExitArrow::update() {
    // Either the end time or an alpha below zero removes the arrow, whichever comes first.
    if (timerElapsed(duration, 0) || alpha < 0) {
        removeFrom(program->listUi);
        return;
    }
    alpha -= alphaDecrease * Delta::Time();
    // Any other direction leaves it in place, and draw shows the right-pointing image.
    if (direction == Constants::DIR_RIGHT) x += kDriftSpeed * Delta::Time();
    else if (direction == Constants::DIR_LEFT) x -= kDriftSpeed * Delta::Time();
}

void tExitArrow::draw() {
    SetAlpha(alpha);
    SetDrawScale(2, 2);
    const ImagePtr& image = direction == Constants::DIR_LEFT ? tGfx::imgExitLeft : tGfx::imgExitRight;
    DrawImageFrame(image, getX(), y, 0);
}
