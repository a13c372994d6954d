#include "input/input.h"

#include "platform/platform.h"

void tInput::update() {
    leftKey = KeyIsDown(Keys::LEFT);
    rightKey = leftKey ? 0 : KeyIsDown(Keys::RIGHT);
    upKey = KeyIsDown(Keys::UP);
    downKey = upKey ? 0 : KeyIsDown(Keys::DOWN);
    punchKey = KeyIsDown(Keys::Z);
    blockKey = KeyIsDown(Keys::X);
    jumpKey = KeyIsDown(Keys::S);
}
