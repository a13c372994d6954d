// The robot on its feet under the keys: standing, walking, running, blocking, holding an
// enemy and throwing it.

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "input/input.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {
constexpr int kRunAnimMs = 125;          // first step of the running animation
constexpr int kNoGrabAfterThrowMs = 1000;
constexpr float kGrabReachX = 30.0f;     // px either side, strict
constexpr float kGrabReachY = 8.0f;      // px in depth either side, strict
}  // namespace

// standing ------------------------------------------------------------------------------------

void tBattleBot::doStateIdle() { checkInput(); }

bool tBattleBot::blockOnKey() {
    if (!input->blockKey) return false;
    setStateBlocking();
    return true;
}

bool tBattleBot::jumpOnKey() {
    if (!input->jumpKey) return false;
    setStateJumping();
    return true;
}

void tBattleBot::checkInput() {
    if (blockOnKey() || jumpOnKey()) return;  // standing, the block key wins over the jump key
    if ((input->leftKey && checkMoveableArea(Constants::DIR_LEFT)) ||
        (input->rightKey && checkMoveableArea(Constants::DIR_RIGHT)) ||
        (input->upKey && checkMoveableArea(Constants::DIR_UP)) ||
        (input->downKey && checkMoveableArea(Constants::DIR_DOWN)))
        setStateWalking();
    // A punch may start in the same step as a walk: the punch wins.
    if (getPunchKey()) setStatePunch01();
}

// walking and running --------------------------------------------------------------------------

void tBattleBot::doStateWalking() {
    if (jumpOnKey() || blockOnKey()) return;  // on the move, the jump key wins over the block key
    if (getPunchKey()) {
        if (state == States::RUNNING) startShotpunch();
        else setStatePunch01();
        return;
    }
    const bool moved = checkMoveKeys();
    checkGrabEnemy();
    checkExitRegion();
    const bool stillOnFoot = state == States::WALKING || state == States::RUNNING;  // no hold began
    if (!moved && stillOnFoot) setStateIdle();
}

void tBattleBot::setStateRunning() { startRunning(kRunAnimMs); }

void tBattleBot::doStateRunning() { doStateWalking(); }

bool tBattleBot::checkMoveKeys() {
    bool moved = false;
    // Enemy triggers lie along x, so only a horizontal step can reach one.
    if (input->leftKey && checkMoveableArea(Constants::DIR_LEFT)) {
        moveLeft();
        checkTriggers();
        moved = true;
    } else if (input->rightKey && checkMoveableArea(Constants::DIR_RIGHT)) {
        moveRight();
        checkTriggers();
        moved = true;
    }
    if (input->upKey && checkMoveableArea(Constants::DIR_UP)) {
        moveUp();
        moved = true;
    } else if (input->downKey && checkMoveableArea(Constants::DIR_DOWN)) {
        moveDown();
        moved = true;
    }
    return moved;
}

void tBattleBot::moveLeft() {
    tActor::moveLeft();
    updateRoomX(x);
}

void tBattleBot::moveRight() {
    tActor::moveRight();
    updateRoomX(x);
}

// blocking -------------------------------------------------------------------------------------

void tBattleBot::doStateBlocking() {
    if (!input->blockKey) setStateIdle();
}

// holding and throwing -------------------------------------------------------------------------

void tBattleBot::checkGrabEnemy() {
    if (throwTimer > program->time) return;
    if (currentRoom->enemyCounter <= 0) return;
    for (ObjectPtr entry : program->list) {
        auto other = objectAs<tActor>(entry);
        if (!other || other->currentRoom != currentRoom || other.get() == this) continue;
        if (!isWithin(x, other->x, kGrabReachX) || !isWithin(y, other->y, kGrabReachY)) continue;
        if (!other->isGrabable() || state == States::RUNNING) continue;
        other->setStateGrabbed(self());
        setStateGrabbingIdle(other);
        return;
    }
}

void tBattleBot::throwGrabbee() {
    // A hit on the robot may have freed its catch already; then there is nothing to throw.
    if (grabbee) grabbee->setStateThrown(facing);
    grabbee = nullptr;
    setStateIdle();
    throwTimer = static_cast<int>(program->time + kNoGrabAfterThrowMs);
}

void tBattleBot::doStateGrabbingIdle() {
    if (getPunchKey()) throwGrabbee();
    else if (checkMoveKeys()) setStateGrabbingWalk(grabbee);
}

void tBattleBot::doStateGrabbingWalk() {
    if (getPunchKey()) throwGrabbee();
    else if (!checkMoveKeys()) setStateGrabbingIdle(grabbee);
}

void tBattleBot::doStateGrabbingJump() {}
