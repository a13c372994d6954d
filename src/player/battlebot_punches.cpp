// The robot's attacks: the jab, cross and uppercut chain, the running punch and the shot.
//
// A punch lands 100 ms after it starts. A punch that hit can chain into the next one when the
// punch key was held while the hitting frame showed and a fresh press of it is pending when
// the punch ends.

#include <cmath>

#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "assets/sfx.h"
#include "input/input.h"
#include "player/battlebot.h"
#include "player/bot_blast.h"

namespace {
constexpr float kDashBraking = 1400.0f; // px/s² taken off the running punch's speed
constexpr float kDashStopSpeed = 0.01f; // px/s
}  // namespace

bool tBattleBot::chainAllowed() {
    // The key is asked last: asking consumes the pending press.
    return combo != 0 && hitTarget && KeyPresses(Keys::Z) > 0;
}

bool tBattleBot::takeChain() {
    if (!chainAllowed()) return false;
    combo = 0;
    hitTarget = false;
    return true;
}

// The cross and the uppercut: the wind-up frame, the hitting frame for `hitFrameMs`, then the
// follow-through.
bool tBattleBot::stepHitAndFollowThrough(int hitFrameMs) {
    if (timerElapsed(animTimer, 0)) {
        frame += 1;
        if (frame == 1) {
            animTimer = static_cast<int>(program->time + hitFrameMs);
            checkForHits();
        } else if (frame == 2) {
            animTimer = static_cast<int>(program->time + kFollowThroughMs);
        }
    }
    return frame > 2;
}

// jab --------------------------------------------------------------------------------------------

void tBattleBot::doStatePunch01() {
    if (frame == 1 && input->punchKey) combo = 1;
}

void tBattleBot::advanceJab() {
    if (timerElapsed(animTimer, kJabFrameMs)) {
        frame += 1;
        if (frame == 1) checkForHits();
    }
    if (frame <= 1) return;
    frame = 0;
    if (takeChain()) setStatePunch02();
    else setStateIdle();
}

// cross ------------------------------------------------------------------------------------------

void tBattleBot::doStatePunch02() {
    if (frame == 2 && input->punchKey) combo = 1;
}

void tBattleBot::advanceCross() {
    if (!stepHitAndFollowThrough(kCrossHitFrameMs)) return;
    frame = 0;
    if (takeChain()) setStatePunch03();
    else setStateIdle();
}

// uppercut ---------------------------------------------------------------------------------------

void tBattleBot::setStatePunch03() { tActor::setStatePunch03(); }

void tBattleBot::advanceUppercut() {
    if (!stepHitAndFollowThrough(kUppercutHitFrameMs)) return;
    // The chain is over: the next jab starts afresh.
    combo = 0;
    hitTarget = false;
    frame = 0;
    setStateIdle();
}

// running punch ----------------------------------------------------------------------------------

void tBattleBot::startShotpunch() { setStateRunPunch(); }

void tBattleBot::setStateRunPunch() {
    dashSpeed = maxDashSpeed;
    state = States::RUN_PUNCH;
}

void tBattleBot::doStateRunPunch() {
    if (dashSpeed < kDashStopSpeed) {
        dashSpeed = 0;
        setStateIdle();
        return;
    }
    checkTriggers();
    dashSpeed -= kDashBraking * Delta::Time();
    if (facing == Constants::FACING_LEFT) doRunningPunch(Constants::DIR_LEFT, -dashSpeed);
    else if (facing == Constants::FACING_RIGHT) doRunningPunch(Constants::DIR_RIGHT, dashSpeed);
}

void tBattleBot::doRunningPunch(int direction, float dashStep) {
    if (checkExitRegion()) {
        setStateIdle();
    } else if (checkMoveableStep(direction, std::fabs(dashStep) * Delta::Time())) {
        checkForHitsAndKnockdown();
        x += dashStep * Delta::Time();
        updateRoomX(x);
        // A long step may carry the dash through an exit past the room's edge: the robot
        // leaves at once, as a walker does, rather than standing outside the room a step.
        if (checkExitRegion()) setStateIdle();
    } else {
        setStateIdle();  // a wall or the room's edge ends the dash
    }
}

// shot -------------------------------------------------------------------------------------------

bool tBattleBot::setStateShooting() {
    if (!tActor::setStateShooting()) return false;
    PlayOnChannel(Sfx::sndBotShoot, nullptr);
    program->list.AddLast(tBotBlast::Create(x, y, facing, currentRoom, self()));
    return true;
}
