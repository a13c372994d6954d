#include "world/jump_pad.h"

#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "input/input.h"
#include "player/battlebot.h"

namespace {
constexpr int kCooldownMs = 1000;  // at most one launch a second
}

std::shared_ptr<tJumpPad> tJumpPad::Create(float x, float y, std::shared_ptr<tRoom> room) {
    auto pad = makeObjectAt<tJumpPad>(x, y);
    // The room owns its pad; a counted link back would keep both alive after the room is
    // left. The pad names its room without owning it, which is safe since only its room
    // holds and updates it.
    pad->currentRoom = std::shared_ptr<tRoom>(std::shared_ptr<void>(), room.get());
    return pad;
}

void tJumpPad::update() {
    tBattleBot& bot = *program->bot;
    // Rooms update before the world list, so the pad sees the jump key before the robot's own
    // idle handler could start an ordinary jump. The cooldown is asked last: asking re-arms it.
    if (!isPointInRect(bot.x, bot.y, x, y, x + width, y + height)) return;
    if (!input->jumpKey || bot.state != States::IDLE) return;
    if (!timerElapsed(jumpTimer, kCooldownMs)) return;
    bot.setStateJumpStraightUp();
}
