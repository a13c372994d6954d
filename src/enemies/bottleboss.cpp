#include "enemies/bottleboss.h"

#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "effects/effect_spawner.h"
#include "effects/white_screen.h"
#include "enemies/bottleboss_steam.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {
constexpr int kCrouchMs = 500;            // the wind-up before its punch
constexpr int kPunchPictureMs = 500;      // the fist drawn back, then thrust out
constexpr int kPunchMs = 1000;            // from the strike back to idle
constexpr float kPunchKnockup = 300.0f;   // px/s the robot is thrown up
constexpr float kRunPunchKnockup = 100.0f;
constexpr int kHitMs = 750;               // reeling from a counted punch or a jump kick
constexpr int kProjectileHitMs = 500;
constexpr int kCountedPunches = 3;        // the third plain punch is answered, not counted
constexpr int kPanicMs = 1000;
constexpr int kDamagedMs = 1000;          // HIT03 after a panic, the health lost
constexpr int kRecoverMs = 1750;
constexpr int kHealthParts = 3;           // each panic costs this part of the full health
constexpr ExplosionChain kPanicExplosions{.count = 3, .interval = 100, .spread = 80, .minAlt = 20};
constexpr int kDeathMs = 2000;            // the alarm before the explosion
constexpr int kWalkFrames = 2;
constexpr int kFlashMs = 100;             // a step of the walk and of the panic's flashing

void play(const SoundPtr& sound) { PlayOnChannel(sound, nullptr); }
}  // namespace

const EnemyNumbers tBottleboss::kNumbers{
    .maxWalkSpeed = 50, .maxRunSpeed = 120, .reach = 100, .width = 120, .health = 306, .damage = 50};

bool tBottleboss::isGrabable() const { return false; }

// its punch ----------------------------------------------------------------------------------

void tBottleboss::performAttack() { setStateAttackPrep(kCrouchMs); }

void tBottleboss::setStatePunch01() {
    state = States::PUNCH01;
    frame = 0;
    animTimer = static_cast<int>(program->time + kPunchPictureMs);
    stateTimer = static_cast<int>(program->time + kPunchMs);
    play(Sfx::sndBossPunch);
    // The punch is tested once, as it starts: stepping back later does not dodge it, and
    // stepping in later is not struck.
    checkForHits();
}

void tBottleboss::doStatePunch01() {
    if (timerElapsed(stateTimer, 0)) setStateIdle();
}

bool tBottleboss::checkForHits() {
    const auto& player = program->bot;
    if (!player || player->currentRoom != currentRoom) return false;
    if (!checkHitTargetDistance(*player) || !amIFacingTarget(*player) || !player->isPunchableState()) return false;
    player->requestHit(States::PUNCH01, damage, true);
    player->setStateKnockup(*this, kPunchKnockup);
    return true;
}

// taking blows -------------------------------------------------------------------------------

bool tBottleboss::increaseHitCounter() {
    hitCounter += 1;
    if (hitCounter >= kCountedPunches) {
        hitCounter = kCountedPunches;
        return false;
    }
    return true;
}

void tBottleboss::setHitStateBasedOnHitCounter() {
    if (hitCounter == 1) setStateHit01(kHitMs);
    else if (hitCounter == 2) setStateHit02(kHitMs);
}

bool tBottleboss::requestHit(int attackState, float, bool) {
    // The blow's damage is never taken: the absorber only counts, reels or answers.
    if (state == States::PANIC) return false;
    switch (attackState) {
        case States::PUNCH03:
            play(Sfx::sndMetalDoing);
            play(Sfx::sndBossCounter);
            performAttack();
            return false;
        case States::RUN_PUNCH:
            play(Sfx::sndMetalDoing);
            program->bot->setStateKnockup(*this, kRunPunchKnockup);
            return false;
        case States::JUMPING_KICK:
            play(Sfx::sndMetalDoing);
            setStateHit01(kHitMs);
            program->bot->setStateJumpkickRecover();
            return false;
        default:
            if (increaseHitCounter()) {
                setHitStateBasedOnHitCounter();
                play(Sfx::sndMetalDoing);
                return true;
            }
            performAttack();
            play(Sfx::sndMetalDoing);
            return false;
    }
}

void tBottleboss::requestProjectileHit(float, bool, const tObject&) {
    // A shot only stuns: no damage, no count, and a panic it strikes is over for nothing.
    play(Sfx::sndJab);
    setStateHit01(kProjectileHitMs);
}

// idle, panic, damage --------------------------------------------------------------------------

void tBottleboss::setStateIdle() {
    tActor::setStateIdle();
    hitCounter = 0;
}

void tBottleboss::setStateWalking() {
    state = States::WALKING;
    frame = 0;
    animTimer = static_cast<int>(program->time + kFlashMs);
    speed = maxWalkSpeed;
}

void tBottleboss::doStateHit02() {
    if (timerElapsed(stateTimer, 0)) setStatePanic(kPanicMs);
}

void tBottleboss::setStatePanic(int ms) {
    frame = 0;
    animTimer = static_cast<int>(program->time + kFlashMs);
    panicImage = false;
    setStateTimer(ms);
    state = States::PANIC;
    program->list.AddLast(tBottlebossSteam::Create(*this));
    play(Sfx::sndSteam);
}

void tBottleboss::doStatePanic() {
    if (!timerElapsed(stateTimer, 0)) return;
    setStateHit03(kDamagedMs);
    applyDamage(maxHealth / kHealthParts);  // the last third leaves it dead instead
    if (health > 0) leaveExplosions(kPanicExplosions);
}

void tBottleboss::doStateHit03() {
    if (timerElapsed(stateTimer, 0)) setStateRecovering(kRecoverMs);
}

// death --------------------------------------------------------------------------------------

void tBottleboss::setStateDead(int) {
    frame = 0;
    setStateTimer(kDeathMs);
    state = States::DEAD;
    play(Sfx::sndEmergency);
}

void tBottleboss::doStateDead() {
    if (!timerElapsed(stateTimer, 0)) return;
    // Its room keeps counting it: the camera stays on the fight through the white-out.
    killMe();
    play(Sfx::sndBossExplosion);
    program->listUi.AddLast(tWhiteScreen::Create());
    if (Sfx::musicChannel && Sfx::musicChannel->Playing()) Sfx::musicChannel->Stop();
}

// look ---------------------------------------------------------------------------------------

void tBottleboss::getFrame() { cycleWalkFrames(kWalkFrames, kFlashMs); }

ImagePtr tBottleboss::getImage() {
    switch (state) {
        case States::IDLE:
            return tGfx::imgBossIdle;
        case States::WALKING:
            return tGfx::imgBossWalk;
        case States::PUNCH01:
            return program->time <= animTimer ? tGfx::imgBossHit03 : tGfx::imgBossHit02;
        case States::HIT01:
        case States::RECOVERING:
        case States::KNOCKUP:
            return tGfx::imgBossHit01;
        case States::HIT02:
        case States::HIT03:
            return tGfx::imgBossHit02;
        case States::PANIC:
        case States::DEAD:
            // Flashes in the draw pass, a picture every tenth of a second.
            if (program->time > animTimer) {
                animTimer = static_cast<int>(program->time + kFlashMs);
                panicImage = !panicImage;
            }
            return panicImage ? tGfx::imgBossHit02 : tGfx::imgBossPanic;
        default:
            return tGfx::imgBossIdle;
    }
}

void tBottleboss::draw() { drawCharacter(tGfx::imgDroidShadow, getImage()); }
