#include "autopilot/route.h"

#include "autopilot/steering.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace autopilot {
namespace {

// Standing spots: the middle of the Drillpod's red pad, and a spot by the Graveyard's hole
// inside the jump controller's area.
constexpr float kPadX = 397, kPadY = 523;
constexpr float kHoleX = 394, kHoleY = 509;
// Below the Graveyard's tombs the way to its exit is free.
constexpr float kGraveyardPathY = 572;
// The corridor rooms are left along this row, past the exit on the right.
constexpr float kCorridorY = 515;
constexpr float kPastTheExit = 40;  // px beyond the room's right edge

// Standing still on the spot, then a jump; the pad and the hole only take a robot that stands.
KeyWish jumpFrom(const tBattleBot& bot, float x, float y, int stepMs) {
    KeyWish wish;
    if (steerTowards(bot, x, y, 6, 5, stepMs, wish) && bot.state == States::IDLE) wish.press(Keys::S);
    return wish;
}

KeyWish walkOutRight(const tBattleBot& bot, float y, int stepMs) {
    KeyWish wish;
    steerTowards(bot, static_cast<float>(bot.currentRoom->width) + kPastTheExit, y, 0, 6, stepMs, wish);
    return wish;
}

}  // namespace

void Route::note(const tBattleBot& bot) {
    const std::string& name = bot.currentRoom->name;
    if (!rooms_.empty() && rooms_.back() == name) return;
    if (!rooms_.empty() && rooms_.back() == "Graveyard" && name == "Drillpod") holeTaken_ = true;
    rooms_.push_back(name);
}

KeyWish Route::travel(const tBattleBot& bot) const {
    const std::string& room = bot.currentRoom->name;
    if (room == "Drillpod") return jumpFrom(bot, kPadX, kPadY, stepMs_);
    if (room == "Graveyard") {
        if (!holeTaken_) return jumpFrom(bot, kHoleX, kHoleY, stepMs_);
        if (bot.y < kGraveyardPathY - 10) {
            KeyWish wish;
            steerTowards(bot, bot.x, kGraveyardPathY, 1000, 5, stepMs_, wish);
            return wish;
        }
        return walkOutRight(bot, kGraveyardPathY, stepMs_);
    }
    if (room == "Technology Tree" || room == "The Wastes" || room == "Caves")
        return walkOutRight(bot, kCorridorY, stepMs_);
    return {};  // the Monolith has no way out but the boss
}

}  // namespace autopilot
