#include "world/jump_pad.h"

std::shared_ptr<tJumpPad> tJumpPad::Create(float x, float y, std::shared_ptr<tRoom> room) {
    auto pad = std::make_shared<tJumpPad>();
    pad->x = x;
    pad->y = y;
    // The room owns its pad; a counted link back would keep both alive after the room is
    // left. The pad names its room without owning it, which is safe since only its room
    // holds and updates it.
    pad->currentRoom = std::shared_ptr<tRoom>(std::shared_ptr<void>(), room.get());
    return pad;
}
