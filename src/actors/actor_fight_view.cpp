// Keeping a fight on the screen. While a room's enemies are alive the camera stays centred on
// where the fight began, and the player sees one screen's width of the room. Throws and
// flights may carry an actor beyond it, but whatever walks must walk back into view before it
// fights: nobody strikes the robot from where the player cannot see it.

#include <algorithm>

#include "actors/actor.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {
constexpr float kWalkInMargin = 10.0f;  // px inside the edge where a walker back into view stops

struct View {
    float left = 0;
    float right = 0;
};

// The world x range on the screen, as the camera shows it (its centre kept inside the room),
// while a fight holds the camera in the room the player watches.
bool lockedView(const tRoom* room, View& view) {
    if (!room || room->enemyCounter <= 0) return false;
    if (!program || !program->bot || program->bot->currentRoom.get() != room) return false;
    const float half = Constants::SCREEN_WIDTH / 2.0f;
    const float centre = std::max(half, std::min(room->lastPlayerX, room->width - half));
    view = {centre - half, centre + half};
    return true;
}
}  // namespace

bool tActor::isInFightView() const { return isInFightView(x); }

bool tActor::isInFightView(float atX) const {
    View view;
    if (!lockedView(currentRoom.get(), view)) return true;
    return atX > view.left && atX < view.right;
}

float tActor::keepInFightView(float atX) const {
    View view;
    if (!lockedView(currentRoom.get(), view)) return atX;
    return std::clamp(atX, view.left + kWalkInMargin, view.right - kWalkInMargin);
}

bool tActor::walkBackIntoView() {
    if (isInFightView()) return false;
    setMoveTarget(keepInFightView(x), y);
    startMoveToPoint();
    return true;
}
