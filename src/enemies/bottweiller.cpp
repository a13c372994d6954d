/*
 * Robot dog behaviour. makeDecision picks a bark, a pause or a squad order. The attack is a crouch
 * and then a leap that moves the dog until it lands; the hit list lets the leap strike the robot
 * only once until the dog next goes idle. Death leaves a chain of explosions and a message.
 */
#include "enemies/bottweiller.h"

#include <cmath>

#include "actors/states.h"
#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "effects/effect_spawner.h"
#include "effects/messenger.h"
#include "enemies/ai.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {
constexpr int kWaitMs = 1000;
constexpr int kBarkMs = 1000;            // the whole idle action
constexpr int kBarkPictureMs = 500;      // the bark picture, then the idle one
constexpr int kShortestPauseMs = 333;
constexpr int kLongestPauseMs = 1000;
constexpr int kWalkFrames = 4;
constexpr int kWalkFrameMs = 200;
constexpr int kExplosions = 8;
constexpr int kExplosionIntervalMs = 90;
constexpr int kExplosionMinAlt = 20;     // px
}  // namespace

const EnemyNumbers tBottweiller::kNumbers{
    .maxWalkSpeed = 120, .maxRunSpeed = 600, .reach = 220, .width = 102, .health = 102, .damage = 50};

// deciding ------------------------------------------------------------------------------------

void tBottweiller::makeDecision() {
    if (walkBackIntoView()) return;  // out of the fight's view: back in before anything else
    // Rolls up to 3 bark, 4 and 5 pause for 333 to 1000 ms, and higher rolls ask for a squad order
    // if a player is found, or else wait a second.
    const int roll = RandomInt(0, 10);
    if (roll <= 3) {
        setStateIdleAction(kBarkMs);
    } else if (roll <= 5) {
        setStateWait(RandomInt(kShortestPauseMs, kLongestPauseMs));
    } else if (checkForPlayer()) {
        AI::assignNonFlankOrder(*this);
    } else {
        setStateWait(kWaitMs);
    }
}

void tBottweiller::setStateIdle() {
    tActor::setStateIdle();
    // Clearing whom the last leap struck lets the next leap strike the robot again.
    hitList.Clear();
}

void tBottweiller::setStateIdleAction(int ms) {
    tActor::setStateIdleAction(ms);
    // The bark picture shows for the first 500 ms of the 1000 ms action; after animTimer, getImage
    // shows the idle picture.
    animTimer = static_cast<int>(program->time + kBarkPictureMs);
    PlayOnChannel(Sfx::sndRobotBlaf, nullptr);
}

// the leap ------------------------------------------------------------------------------------

void tBottweiller::performAttack() { setStateAttackPrep(kCrouchMs); }

void tBottweiller::setStatePunch01() {
    state = States::PUNCH01;
    frame = 0;
    upVel = kTakeOffSpeed;
    // The sign of facing gives the direction of the leap.
    xVel = static_cast<float>(facing) * kLeapSpeed;
}

void tBottweiller::doStatePunch01() {
    // Landing is tested before gravity and movement, so the step that lands does not move the dog.
    if (touchDown()) {
        xVel = 0;
        setStateIdle();
        return;
    }
    integrate(kLeapGravity);
    // Facing left (1) travels towards smaller x. A leap that would carry the dog out of the
    // fight's view goes on straight up and down at its edge.
    const float toX = x - xVel * Delta::Time();
    // The second test lets a dog that is already outside the view keep moving, so it does not stay
    // stuck there.
    if (isInFightView(toX) || !isInFightView()) x = toX;
    checkForHits();
}

bool tBottweiller::checkForHits() {
    const auto& player = program->bot;
    if (!player || player->currentRoom != currentRoom) return false;
    // The bodies overlap when their centres are closer than half of each width: with the dog's 102
    // px, a robot 60 px wide is touched within 81 px.
    if (!(std::fabs(x - player->x) < player->width / 2 + width / 2)) return false;
    if (!(std::fabs(y - player->y) < kStrikeDepth)) return false;
    if (!amIFacingTarget(*player)) return false;
    // A robot already in the hit list was struck during this leap, so it is skipped.
    if (hitList.Contains(player)) return false;
    if (!player->isPunchableState()) return false;
    player->requestHit(state, damage, true);
    player->applyKnockback(facing);
    hitList.AddLast(player);
    return true;
}

bool tBottweiller::isGrabable() const { return tActor::isGrabable() && state != States::PUNCH01; }

// death ---------------------------------------------------------------------------------------

void tBottweiller::setStateDead(int ms) {
    tActor::setStateDead(ms);
    // Eight explosions 90 ms apart, spread over the dog's width less 20 px, which is 82 px.
    leaveExplosions({.count = kExplosions,
                     .interval = kExplosionIntervalMs,
                     .spread = static_cast<int>(width - 20),
                     .minAlt = kExplosionMinAlt});
}

void tBottweiller::killMe() {
    program->messages->addMessage("Bottweiller: destroyed.");
    // Each destroyed dog takes one off its room's enemy count.
    currentRoom->enemyCounter -= 1;
    tActor::killMe();
}

// look ----------------------------------------------------------------------------------------

void tBottweiller::getFrame() { cycleWalkFrames(kWalkFrames, kWalkFrameMs); }

ImagePtr tBottweiller::getImage() const {
    switch (state) {
        case States::IDLE:
            return tGfx::imgBwIdle;
        case States::WALKING:
            return tGfx::imgBwWalk;
        case States::PUNCH01:
            return tGfx::imgBwAttack;
        case States::HIT01:
        case States::HIT02:
        case States::HIT03:
        case States::RECOVERING:
        case States::DEAD:
        case States::KNOCKUP:
            return tGfx::imgBwHit;
        case States::IDLEACTION:
            return program->time <= animTimer ? tGfx::imgBwBark : tGfx::imgBwIdle;
        case States::ATTACKPREP:
            return tGfx::imgBwPrep;
        default:
            return tGfx::imgBwIdle;
    }
}

void tBottweiller::draw() { drawCharacter(tGfx::imgDroidShadow, getImage()); }
