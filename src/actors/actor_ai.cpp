// The enemy's own mind: when to ask for an order, how to carry it out, when to attack.

#include "actors/actor.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "enemies/ai_constants.h"

void tActor::setAiState(int value) { aiState = value; }

void tActor::setAiTactic(int value) { aiTactic = value; }

bool tActor::isTargetToMyLeft(const tActor& target) const { return x - target.x > 0; }

bool tActor::isTargetToMyRight(const tActor& target) const { return x - target.x < 0; }

bool tActor::amIFacingTarget(const tActor& target) const {
    return (isTargetToMyLeft(target) && facing == Constants::FACING_LEFT) ||
           (isTargetToMyRight(target) && facing == Constants::FACING_RIGHT);
}

void tActor::performAttack() { setStatePunch01(); }

// Moving to a point: the robot's automatic jump over the Graveyard's hole and an actor freed
// from a hold use it.

namespace {
constexpr float kPointTolerance = 4.0f;  // px either side on each axis, strict
}

bool tActor::moveToPoint() {
    // Both axes in the same call, each at full speed.
    bool moved = false;
    if (!isWithin(x, targetX, kPointTolerance)) {
        if (x > targetX) {
            moveLeft();
            moved = true;
        } else if (x < targetX) {
            moveRight();
            moved = true;
        }
    }
    if (!isWithin(y, targetY, kPointTolerance)) {
        if (y > targetY) {
            moveUp();
            moved = true;
        } else if (y < targetY) {
            moveDown();
            moved = true;
        }
    }
    return !moved;
}

void tActor::startMoveToPoint() {
    setAiState(AIStates::MOVE_TO_POINT);
    setStateWalking();
}

void tActor::startJumpToPoint() {
    setAiState(AIStates::JUMP_TO_POINT);
    setStateJumpIntoHole();
}

// The decisions and the approach are not built yet; until they are, an enemy stands where it
// is: these do nothing and report neither a player to fight nor an arrival.

void tActor::makeDecision() {}

void tActor::performAIStateAction() {}

bool tActor::checkForPlayer() const { return false; }

void tActor::startMoveToPlayer() {}

void tActor::facePlayer() {}

bool tActor::preventBundling() { return true; }

bool tActor::moveToPlayer() { return false; }


void tActor::goFlankLeft() {}

void tActor::goFlankRight() {}

void tActor::goBrawling() {}

void tActor::goWatch(int) {}
