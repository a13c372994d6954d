#include "world/jump_pad.h"

std::shared_ptr<tJumpPad> tJumpPad::Create(float x, float y, std::shared_ptr<tRoom> room) {
    auto pad = std::make_shared<tJumpPad>();
    pad->x = x;
    pad->y = y;
    pad->currentRoom = std::move(room);
    return pad;
}
