// Combat: who an attack reaches, how the victim takes it, and death.

#include "actors/actor.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"

namespace {
constexpr int kDeathMs = 750;
}

bool tActor::isPunchableState() const {
    switch (state) {
        case States::RECOVERING:
        case States::HIT03:
        case States::KNOCKUP:
        case States::DEAD:
        case States::THROWN:
        case States::GRABBED:
        case States::FALLING:
            return false;
        default:
            return true;
    }
}

bool tActor::isGrabbingState() const {
    return state == States::GRABBING_IDLE || state == States::GRABBING_WALK ||
           state == States::GRABBING_JUMP;
}

void tActor::applyDamage(float amount) {
    health -= amount;
    if (health < 1) setStateDead(kDeathMs);
}

void tActor::killMe() {
    program->list.Remove(shared_from_this());
    checkForBackup();
}

// The fighting itself is not built yet; until it is, these do nothing, report no hit and refuse
// every grab.

void tActor::checkForBackup() {}

bool tActor::checkForHits() { return false; }

bool tActor::checkForSingleHit(bool) { return false; }

void tActor::checkForHitsAndKnockdown() {}

bool tActor::isGrabable() const { return false; }

void tActor::applyKnockback(int) {}

bool tActor::checkHitTargetDistance(const tActor&) const { return false; }

bool tActor::requestHit(int, float, bool) { return true; }

void tActor::requestProjectileHit(float, bool, const tObject&) {}
