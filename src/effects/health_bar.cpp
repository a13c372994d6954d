#include "effects/health_bar.h"

#include "assets/gfx.h"
#include "platform/platform.h"

void tHealthBar::draw(float x, float y, float value, float maxValue) {
    SetDrawScale(2, 2);
    DrawImageFrame(tGfx::imgBarEmpty, x, y, 0);
    SetDrawScale(value / maxValue * 2, 2);
    DrawImageFrame(tGfx::imgBarFull, x, y, 0);
}
