#pragma once
// The boss absorbs ordinary blows. Only a rhythm hurts it: two plain punches, the second while
// it still reels from the first, then hands off while it panics, takes the damage and
// recovers. An uppercut, a third punch, a dash or a kick earns a counter-punch, and an
// electroblast calms its panic; the autopilot never offers those.

#include <cstdint>

class tBattleBot;
class tBottleboss;

namespace autopilot {

// True when a jab started now fits the rhythm: the first blow of a cycle, or the second while
// the first still holds the boss reeling when it lands. `landsAt`: when the jab would land
// (ms of program time).
bool bossWelcomesJab(const tBottleboss& boss, int64_t landsAt);

}  // namespace autopilot
