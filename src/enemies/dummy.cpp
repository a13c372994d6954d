/*
 * Gives the droid its numbers and its punch, death and look. A punch begins in setStatePunch01,
 * which arms animTimer; getFrame then moves the frame on each time the program time passes that
 * timer, calling checkForHits as frame 1 is reached and handing over to a wait after it. Dying
 * leaves a chain of explosions, and killMe reports the loss and takes the droid off its room's
 * count before handing on to tActor::killMe.
 */
#include "enemies/dummy.h"

#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "effects/effect_spawner.h"
#include "effects/messenger.h"
#include "world/room.h"

namespace {
constexpr int kWindUpMs = 300;        // ms on the wind-up frame before the strike
constexpr int kStrikeFrameMs = 200;   // ms on the strike frame
constexpr int kAfterPunchWaitMs = 1000;
constexpr ExplosionChain kDeathExplosions{.count = 3, .interval = 250, .spread = 60, .minAlt = 20};
}  // namespace

const EnemyNumbers tDummy::kNumbers{
    .maxWalkSpeed = 75, .maxRunSpeed = 600, .reach = 110, .width = 120, .health = 204, .damage = 125};

// punch ---------------------------------------------------------------------------------------

void tDummy::setStatePunch01() {
    state = States::PUNCH01;
    frame = 0;
    // getFrame keeps frame 0 on screen until the program time passes this mark: a punch begun at
    // 5000 ms shows its wind-up until 5300 ms.
    animTimer = static_cast<int>(program->time + kWindUpMs);
}

void tDummy::getFrame() {
    // Outside the punch, every state shows frame 0.
    if (state != States::PUNCH01) {
        frame = 0;
        return;
    }
    // At most one frame per pass, so a long pause cannot skip the strike.
    if (program->time <= animTimer) return;
    animTimer = static_cast<int>(program->time + kStrikeFrameMs);
    frame += 1;
    // Only the pass that reaches frame 1 calls checkForHits, so a punch strikes once however long
    // its strike frame stays up.
    if (static_cast<int>(frame) == 1) checkForHits();
    // The next pass ends the punch: begun at 5000 ms, it strikes just after 5300 ms and waits from
    // about 5500 ms.
    if (frame > 1) setStateWait(kAfterPunchWaitMs);
}

// death ---------------------------------------------------------------------------------------

void tDummy::setStateDead(int ms) {
    tActor::setStateDead(ms);
    leaveExplosions(kDeathExplosions);
}

void tDummy::killMe() {
    program->messages->addMessage("Eyedroid: destroyed.");
    // Takes back the one that setUpEnemy added when the droid was made.
    currentRoom->enemyCounter -= 1;
    tActor::killMe();
}

// look ----------------------------------------------------------------------------------------

ImagePtr tDummy::getImage() const {
    // The hit, knock-up and grabbed states share one picture, recovering and dead share another,
    // and every other state shows the idle picture.
    switch (state) {
        case States::PUNCH01:
            return tGfx::imgDroidPunch01;
        case States::HIT01:
        case States::HIT02:
        case States::HIT03:
        case States::KNOCKUP:
        case States::GRABBED:
            return tGfx::imgDroidPunched;
        case States::RECOVERING:
        case States::DEAD:
            return tGfx::imgDroidRecovering;
        default:
            return tGfx::imgDroidIdle;
    }
}

void tDummy::draw() { drawCharacter(tGfx::imgDroidShadow, getImage()); }
