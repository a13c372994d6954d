// The robot in the air: the jump with its kick, and the two special jumps that carry it
// between the Drillpod and the Graveyard: up from the jump pad and down through the hole.

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "enemies/ai_constants.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {
constexpr float kHoleDepth = -600.0f;       // px below the floor where the fall through the hole ends
constexpr float kDropInAltitude = 700.0f;   // px: falling into the Drillpod from above
constexpr float kGraveyardArrivalX = 397.0f;
constexpr float kGraveyardArrivalY = 532.0f;
}  // namespace

void tBattleBot::doStateJumping() {
    tActor::doStateJumping();
    if (aiState == AIStates::JUMP_TO_POINT) moveToPoint();
    else if (getPunchKey()) setStateJumpingKick();
    else {
        checkMoveKeys();
        checkExitRegion();
    }
}

void tBattleBot::doStateJumpingKick() {
    tActor::doStateJumpingKick();
    // The kick can still be steered, and like the jump it carries the robot out through an
    // exit. A long step may cross a room's edge into an exit only because the exit then takes
    // the robot: left standing there, it would be outside its room.
    checkMoveKeys();
    checkExitRegion();
}

void tBattleBot::doStateKnockup() {
    tActor::doStateKnockup();
    if (checkExitRegion()) {
        // Knocked through an exit: the robot arrives standing.
        alt = 0;
        upVel = 0;
        yVel = 0;
        setStateIdle();
    }
}

// Up from the jump pad: at the top of the jump the robot is in the Graveyard.
void tBattleBot::doStateJumpStraightUp() {
    tActor::doStateJumpStraightUp();
    if (currentRoom->name != "Drillpod" || upVel > 0) return;
    program->room = tRoom::loadGraveyard();
    currentRoom = program->room;
    setStateIdle();
    alt = 0;
    upVel = 0;
    x = kGraveyardArrivalX;
    y = kGraveyardArrivalY;
}

// Down through the hole: there is no floor, and far enough below it the robot falls into the
// Drillpod from above at the same x and y.
void tBattleBot::doStateJumpIntoHole() {
    if (alt >= kHoleDepth) {
        integrate();
        if (aiState == AIStates::JUMP_TO_POINT) moveToPoint();
        return;
    }
    if (currentRoom->name == "Graveyard") {
        program->room = tRoom::loadDrillpod();
        currentRoom = program->room;
    }
    alt = 0;
    upVel = 0;
    setStateIdle();
    setStateJumping();
    alt = kDropInAltitude;
    upVel = 0;
}
