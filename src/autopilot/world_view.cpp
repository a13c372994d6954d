/*
 * Reads the world for the autopilot. foesAround scans program->list for live badguys in the
 * robot's room and sorts them by type. faces and canAct answer questions about facing and control.
 * walkableBand narrows the room to the locked screen while the room's enemy counter is above zero.
 */
#include "autopilot/world_view.h"

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "enemies/bottleboss.h"
#include "enemies/bottweiller.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace autopilot {
namespace {

// The robot's step looks a tenth of a second of running speed ahead (40 px); staying this far
// from the edge keeps every step allowed.
constexpr float kEdgeMargin = 45.0f;

}  // namespace

std::vector<Foe> foesAround(const tBattleBot& bot) {
    std::vector<Foe> foes;
    for (ObjectPtr entry : program->list) {
        auto actor = objectAs<tActor>(entry);
        if (!actor || !actor->isBadguy || actor->currentRoom != bot.currentRoom) continue;
        if (actor->state == States::DEAD) continue;
        FoeKind kind = FoeKind::DROID;
        // The dog test comes before the boss test, and any other badguy counts as a droid.
        if (objectAs<tBottweiller>(actor)) kind = FoeKind::DOG;
        else if (objectAs<tBottleboss>(actor)) kind = FoeKind::BOSS;
        foes.push_back({actor, kind});
    }
    return foes;
}

bool faces(const tActor& a, const tActor& target) {
    return (target.x < a.x && a.facing == Constants::FACING_LEFT) ||
           (target.x > a.x && a.facing == Constants::FACING_RIGHT);
}

bool canAct(const tBattleBot& bot) {
    switch (bot.state) {
    case States::IDLE:
    case States::WALKING:
    // Even in a controllable state, the robot takes keys only with alt at zero, that is, on the
    // floor.
    case States::BLOCKING: return bot.alt == 0;
    default: return false;
    }
}

Band walkableBand(const tBattleBot& bot) {
    const tRoom& room = *bot.currentRoom;
    if (room.enemyCounter > 0) {
        const float half = Constants::SCREEN_WIDTH / 2.0f;
        float centre = room.lastPlayerX;
        // The centre is clamped so the screen stays inside the room. With a screen 800 px wide and
        // lastPlayerX at 100, the centre becomes 400 and the band runs from 45 to 755.
        if (centre < half) centre = half;
        else if (centre > room.width - half) centre = room.width - half;
        return {centre - half + kEdgeMargin, centre + half - kEdgeMargin};
    }
    return {kEdgeMargin, room.width - kEdgeMargin};
}

}  // namespace autopilot
