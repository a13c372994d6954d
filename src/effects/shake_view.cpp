/*
 * While one exists, a player with the shake turned off reads zero offsets; its destructor puts
 * back the saved offsets.
 */
#include "effects/shake_view.h"

#include "effects/shake.h"
#include "platform/platform.h"

tShakeView::tShakeView() : hidden_(!ScreenShakeShown()), offsetX_(tShake::offsetX), offsetY_(tShake::offsetY) {
    if (!hidden_) return;
    tShake::offsetX = 0;
    tShake::offsetY = 0;
}

tShakeView::~tShakeView() {
    if (!hidden_) return;
    tShake::offsetX = offsetX_;
    tShake::offsetY = offsetY_;
}
