// Combat: who an attack reaches, how the victim takes it, what holding means in a fight, and
// death.
//
// The attacker only finds its targets and asks them; each victim decides in requestHit (a
// melee blow) or requestProjectileHit (the robot's electroblast) how it takes the blow.

#include <cmath>
#include <cstdint>

#include "actors/actor.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "effects/effect_spawner.h"
#include "effects/shake.h"
#include "effects/strike_flash.h"
#include "enemies/ai_constants.h"
#include "player/battlebot.h"
#include "platform/platform.h"
#include "world/enemy_trigger.h"
#include "world/room.h"

namespace {
constexpr int kDeathMs = 750;
constexpr int kHitMs = 750;
constexpr float kKnockbackPx = 4.0f;
constexpr float kJumpKickKnockup = 250.0f;  // px/s, +-20 %
constexpr float kRunPunchKnockup = 500.0f;  // px/s, +-20 %
constexpr float kProjectileKnockup = 300.0f;
constexpr float kReleaseWalkPx = 160.0f;    // a freed actor walks off this far, in front or behind
constexpr int kUppercutShakePx = 6;
constexpr int kUppercutShakeMs = 250;
constexpr float kBackupStopInside = 10.0f;  // px a reinforcement walks in past the screen edge

bool isAirborne(int state) {
    return state == States::JUMPING || state == States::JUMPING_KICK || state == States::JUMPKICK_RECOVER;
}

void strikeFlashOn(const tActor& victim) { program->list.AddLast(tStrikeFlash::Create(victim)); }

void play(const SoundPtr& sound) { PlayOnChannel(sound, nullptr); }

// Whether `attacker`'s blow can land on `target`: same room, in reach, in front, of another
// kind and of the other side, and in a state that can be punched.
bool isEligibleTarget(const tActor& attacker, const tActor& target) {
    return &target != &attacker && target.currentRoom == attacker.currentRoom &&
           attacker.checkHitTargetDistance(target) && attacker.amIFacingTarget(target) &&
           !isSameType(attacker, target) && target.isBadguy != attacker.isBadguy && target.isPunchableState();
}

// Lets go of the actor `holder` holds, if any: it is set down and walks away to a point
// in front of or behind its former holder.
void releaseHeld(tActor& holder) {
    if (!holder.grabbee) return;
    std::shared_ptr<tActor> held = holder.grabbee;
    // Never out of the fight's view, which would only have it walk back in.
    held->targetX = held->keepInFightView(RandomInt(0, 1) == 0 ? holder.x + kReleaseWalkPx : holder.x - kReleaseWalkPx);
    held->targetY = holder.y;
    held->alt = 0;
    held->startMoveToPoint();
    held->grabber = nullptr;
    holder.grabbee = nullptr;
}
}  // namespace

// who can be hit and held -------------------------------------------------------------------------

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
    return state == States::GRABBING_IDLE || state == States::GRABBING_WALK || state == States::GRABBING_JUMP;
}

bool tActor::isGrabable() const {
    const bool flanking = state == States::RUNNING &&
                          (aiTactic == AITactics::FLANK_LEFT || aiTactic == AITactics::FLANK_RIGHT);
    return isPunchableState() && !isGrabbingState() && !flanking;
}

bool tActor::checkHitTargetDistance(const tActor& target) const {
    return std::abs(x - target.x) - target.width / 2 <= reach && std::abs(y - target.y) <= kDepthReach;
}

// attacking ---------------------------------------------------------------------------------------

bool tActor::checkForHits() {
    bool hit = false;
    for (ObjectPtr entry : program->list) {
        auto target = objectAs<tActor>(entry);
        if (!target || !isEligibleTarget(*this, *target)) continue;
        if (target->requestHit(state, damage, false)) {
            target->applyKnockback(facing);
            hit = true;
        }
    }
    return hit;
}

bool tActor::checkForSingleHit(bool knockup) {
    for (ObjectPtr entry : program->list) {
        auto target = objectAs<tActor>(entry);
        if (!target || !isEligibleTarget(*this, *target)) continue;
        if (!target->requestHit(state, damage, false)) return false;
        if (knockup) target->setStateKnockup(*this, kJumpKickKnockup);
        else target->applyKnockback(facing);
        return true;
    }
    return false;
}

void tActor::checkForHitsAndKnockdown() {
    for (ObjectPtr entry : program->list) {
        auto target = objectAs<tActor>(entry);
        if (!target || !isEligibleTarget(*this, *target)) continue;
        if (target->requestHit(state, damage, false)) target->setStateKnockup(*this, kRunPunchKnockup);
    }
}

void tActor::applyKnockback(int pushFacing) {
    // Only the low byte counts, as for a facing stored in a byte: 1 and -1 (255) push.
    float push = 0;
    switch (static_cast<uint8_t>(pushFacing)) {
        case static_cast<uint8_t>(Constants::FACING_LEFT): push = -kKnockbackPx; break;
        case static_cast<uint8_t>(Constants::FACING_RIGHT): push = kKnockbackPx; break;
        default: return;
    }
    // A blow never pushes its victim off the floor: not past the room's edge (the screen's
    // while a fight holds the camera) and not onto a forbidden rectangle. Against one, the
    // victim just takes the blow where it stands.
    if (canShiftAcross(push)) x += push;
}

// taking a blow -----------------------------------------------------------------------------------

bool tActor::requestHit(int attackState, float attackDamage, bool fullDamage) {
    releaseHeld(*this);

    if (isAirborne(state)) {
        setStateFalling();
        applyDamage(fullDamage ? attackDamage : attackDamage / 10);
        strikeFlashOn(*this);
        play(Sfx::sndCross);
        return true;
    }
    if (state == States::BLOCKING) {
        // No damage; the attacker's knockback or knock-up still moves the blocker.
        play(Sfx::sndMetalDoing);
        return true;
    }

    const auto share = [&](float divisor) { return fullDamage ? attackDamage : attackDamage / divisor; };
    // The jab and the cross: the victim reels from the blow unless it was the last.
    const auto reel = [&](float divisor, void (tActor::*setStateHit)(int), const SoundPtr& sound) {
        applyDamage(share(divisor));
        strikeFlashOn(*this);
        if (health > 0) (this->*setStateHit)(kHitMs);
        play(sound);
    };
    switch (attackState) {
        case States::PUNCH01:
            reel(5, &tActor::setStateHit01, Sfx::sndJab);
            break;
        case States::PUNCH02:
            reel(2, &tActor::setStateHit02, Sfx::sndCross);
            break;
        case States::PUNCH03:
            applyDamage(attackDamage);
            if (health > 0) {
                setStateHit03(kHitMs);
                strikeFlashOn(*this);
            }
            play(Sfx::sndUppercut);
            tShake::start(kUppercutShakePx, kUppercutShakeMs);
            break;
        case States::RUN_PUNCH:
            // The running punch knocks its victims up itself.
            applyDamage(share(1.5f));
            strikeFlashOn(*this);
            play(Sfx::sndCross);
            break;
        case States::JUMPING_KICK:
            // No health test: the kick's knock-up replaces the hit state at once.
            applyDamage(share(2));
            strikeFlashOn(*this);
            play(Sfx::sndCross);
            setStateHit03(kHitMs);
            break;
        default:
            applyDamage(share(1.5f));
            strikeFlashOn(*this);
            play(Sfx::sndCross);
            if (health > 0) setStateHit03(kHitMs);
            break;
    }
    return true;
}

void tActor::requestProjectileHit(float hitDamage, bool knockup, const tObject& source) {
    releaseHeld(*this);

    if (state == States::JUMPING) {
        setStateFalling();
        applyDamage(hitDamage);
        play(Sfx::sndCross);
        return;
    }
    if (state == States::BLOCKING) {
        applyDamage(hitDamage / 10);
        return;
    }
    applyDamage(hitDamage);
    if (health > 0) {
        if (knockup) setStateKnockupProjectile(source, kProjectileKnockup);
        else setStateHit03(kHitMs);
    }
    play(Sfx::sndUppercut);
}

void tActor::applyDamage(float amount) {
    health -= amount;
    if (health < 1) setStateDead(kDeathMs);
}

// death -------------------------------------------------------------------------------------------

void tActor::killMe() {
    program->list.Remove(shared_from_this());
    checkForBackup();
}

void tActor::leaveExplosions(const ExplosionChain& chain) {
    program->list.AddLast(tEffectSpawner::Create(x, y + 1, Constants::EFFECT_EXPLOSION, chain, currentRoom));
}

void tActor::checkForBackup() {
    const int side = RandomInt(0, 1);  // drawn first, even when nobody is waiting
    for (int32_t& kind : currentRoom->enemyTriggerBackup) {
        if (kind == 0) continue;
        const bool droid = kind == conEnemies::DROID;
        const bool dog = kind == conEnemies::BOTTWEILLER;
        kind = 0;  // consumed, whether or not it names a kind that can come
        if (!droid && !dog) return;

        // Just outside the left or right screen edge of the fight, walking in 10 px past it.
        const float w = static_cast<float>(dog ? tGfx::imgBwIdle->width : tGfx::imgDroidIdle->width);
        const float centre = program->bot->currentRoom->lastPlayerX;
        const float half = Constants::SCREEN_WIDTH / 2;
        const float screenBottom = Constants::SCREEN_HEIGHT - 20;
        float startX = 0, targetX = 0;
        if (side == 0) {
            startX = static_cast<float>(static_cast<int>(centre - half - w));
            targetX = startX + w + kBackupStopInside;
        } else {
            startX = static_cast<float>(static_cast<int>(centre + half + w));
            targetX = startX - w - kBackupStopInside;
        }
        if (dog) tEnemyTrigger::createOffscreenBottweiller(startX, screenBottom, targetX, screenBottom);
        else tEnemyTrigger::createOffscreenDummy(startX, screenBottom, targetX, screenBottom);
        return;
    }
}
