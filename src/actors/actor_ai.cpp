// The enemy's own mind: when to ask for an order, how to carry it out, when to attack.

#include "actors/actor.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"

void tActor::setAiState(int value) { aiState = value; }

void tActor::setAiTactic(int value) { aiTactic = value; }

bool tActor::isTargetToMyLeft(const tActor& target) const { return x - target.x > 0; }

bool tActor::isTargetToMyRight(const tActor& target) const { return x - target.x < 0; }

bool tActor::amIFacingTarget(const tActor& target) const {
    return (isTargetToMyLeft(target) && facing == Constants::FACING_LEFT) ||
           (isTargetToMyRight(target) && facing == Constants::FACING_RIGHT);
}

void tActor::performAttack() { setStatePunch01(); }

// The decisions and the approach are not built yet; until they are, an enemy stands where it
// is: these do nothing and report neither a player to fight nor an arrival.

void tActor::makeDecision() {}

void tActor::performAIStateAction() {}

bool tActor::checkForPlayer() const { return false; }

void tActor::startMoveToPlayer() {}

void tActor::facePlayer() {}

bool tActor::preventBundling() { return true; }

bool tActor::moveToPlayer() { return false; }

bool tActor::moveToPoint() { return false; }

void tActor::startMoveToPoint() {}

void tActor::startJumpToPoint() {}

void tActor::goFlankLeft() {}

void tActor::goFlankRight() {}

void tActor::goBrawling() {}

void tActor::goWatch(int) {}
