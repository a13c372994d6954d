#include "effects/health_bar.h"

#include <algorithm>

#include "app/constants.h"
#include "assets/gfx.h"
#include "platform/platform.h"

namespace {
constexpr float kLeftOfFeet = tHealthBar::kWidth / 2;  // centred under the feet
constexpr float kBelowFeet = 20.0f;
constexpr float kScreenWidth = Constants::SCREEN_WIDTH;
constexpr float kScreenHeight = Constants::SCREEN_HEIGHT;
// A step may end a little below the floor's last row, which is the screen's bottom edge: feet
// that far below it still belong to a character standing in view.
constexpr float kBelowTheFloor = kBelowFeet;
}  // namespace

tHealthBar::Place tHealthBar::placeUnder(float feetX, float feetY) {
    Place place{feetX - kLeftOfFeet, feetY + kBelowFeet};
    const bool inView = feetX >= 0 && feetX <= kScreenWidth && feetY >= 0 && feetY <= kScreenHeight + kBelowTheFloor;
    if (!inView) return place;
    place.x = std::clamp(place.x, 0.0f, kScreenWidth - kWidth);
    place.y = std::min(place.y, kScreenHeight - kHeight);
    return place;
}

void tHealthBar::draw(float x, float y, float value, float maxValue) {
    SetDrawScale(2, 2);
    DrawImageFrame(tGfx::imgBarEmpty, x, y, 0);
    SetDrawScale(value / maxValue * 2, 2);
    DrawImageFrame(tGfx::imgBarFull, x, y, 0);
}

void tHealthBar::drawUnder(float feetX, float feetY, float value, float maxValue) {
    const Place place = placeUnder(feetX, feetY);
    draw(place.x, place.y, value, maxValue);
}
