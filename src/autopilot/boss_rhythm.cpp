#include "autopilot/boss_rhythm.h"

#include "actors/states.h"
#include "enemies/bottleboss.h"

namespace autopilot {

bool bossWelcomesJab(const tBottleboss& boss, int64_t landsAt) {
    if (!boss.isPunchableState()) return false;
    switch (boss.hitCounter) {
    case 0:
        // Not while it reels or panics: those belong to a cycle already under way.
        return boss.state != States::HIT01 && boss.state != States::HIT02 && boss.state != States::PANIC;
    case 1:
        // Its first reel ends it back at idle with the count forgotten.
        return boss.state == States::HIT01 && landsAt < boss.stateTimer;
    default:
        return false;  // a third punch is answered with a counter-punch
    }
}

}  // namespace autopilot
