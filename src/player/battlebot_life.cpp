// The robot's ups and downs: reeling from a jab, collapsing, death with its explosions, and
// the drop-in of a rebuilt robot.

#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "assets/sfx.h"
#include "effects/effect_spawner.h"
#include "effects/shake.h"
#include "player/battlebot.h"

namespace {
constexpr int kHit01RecoverMs = 750;
constexpr int kDeathMs = 1500;             // from the last blow to the rebuild screen
constexpr int kDeathAfterMs = 10000;       // pushes the death timer on once it has fired
constexpr int kFallAnimMs = 200;
constexpr int kStandAfterLandingMs = 1000; // a dropped-in robot obeys the keys after this
constexpr int kLandingShakePx = 10;
constexpr int kLandingShakeMs = 333;
constexpr float kFadePerSecond = 5.0f;
constexpr ExplosionChain kDeathExplosions{.count = 3, .interval = 250, .spread = 60, .minAlt = 20};
}  // namespace

void tBattleBot::doStateHit01() {
    if (timerElapsed(stateTimer, 0)) setStateRecovering(kHit01RecoverMs);
}

void tBattleBot::setStateCollapsed(int ms) {
    tActor::setStateCollapsed(ms);
    animTimer = static_cast<int>(program->time + kFallAnimMs);
}

// death ------------------------------------------------------------------------------------------

void tBattleBot::setStateDead(int) {
    tActor::setStateDead(kDeathMs);
    leaveExplosions(kDeathExplosions);
    animTimer = static_cast<int>(program->time + kFallAnimMs);
}

void tBattleBot::doStateDead() {
    // Re-arming the timer keeps the falling animation from standing the robot up again.
    if (!timerElapsed(stateTimer, kDeathAfterMs)) return;
    program->setState(gamestates::PLAYER_DIED);
    killMe();
}

void tBattleBot::doStateFadeout() {
    alpha -= kFadePerSecond * Delta::Time();
    if (alpha < 0) killMe();
}

// drop-in after a rebuild ------------------------------------------------------------------------

void tBattleBot::setStateRespawn(int) {
    frame = 0;
    state = States::RESPAWN;
    ++robotsUsed;  // a byte: wraps from 255 to 0
}

void tBattleBot::doStateRespawn() {
    if (alt < 0) {
        alt = 0;
        upVel = 0;
        setStateTimer(kStandAfterLandingMs);
        tShake::start(kLandingShakePx, kLandingShakeMs);
        PlayOnChannel(Sfx::sndThud, nullptr);
    }
    if (alt == 0) {
        if (timerElapsed(stateTimer, 0)) setStateIdle();
        return;
    }
    integrate();
}
