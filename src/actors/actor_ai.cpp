// The enemy's own mind: when to ask for an order, how to carry it out pass by pass, how to
// keep droids from piling up on one spot, and when to attack.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "actors/actor.h"
#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "enemies/ai.h"
#include "enemies/ai_constants.h"
#include "enemies/dummy.h"
#include "platform/platform.h"
#include "player/battlebot.h"

namespace {
constexpr float kFlankOffset = 120.0f;     // px either side of the robot
constexpr float kApproachMargin = 4.0f;    // px inside the reach where the approach ends
constexpr float kTooCloseDivisor = 1.5f;   // closer than reach / 1.5: step back
constexpr float kLineUpTolerance = 10.0f;  // px of depth that count as level with the robot
constexpr float kCrowdingDepth = 30.0f;    // px of depth within which droids crowd each other
constexpr size_t kCrowdingBatch = 10;      // droids sent back per call at most
constexpr int kWatchMs = 1000;
constexpr int kPushedBackMs = 750;
constexpr int kPlayerReelingMs = 250;      // a robot still reeling from a blow is left alone

using Step = void (tActor::*)();

// One axis of the walk to a point: `position` is the walker's own x or y, and the steps are the
// walker's towards smaller and larger values on that axis. True when it stepped.
bool stepAlongAxis(tActor& walker, float& position, float target, Step towardsLess, Step towardsMore) {
    if (isWithin(position, target, tActor::kPointTolerance)) return false;
    if (position > target) {
        (walker.*towardsLess)();
        position = std::max(position, target);
        return true;
    }
    if (position < target) {
        (walker.*towardsMore)();
        position = std::min(position, target);
        return true;
    }
    return false;
}
}  // namespace

void tActor::setAiState(int value) { aiState = value; }

void tActor::setAiTactic(int value) { aiTactic = value; }

// deciding ----------------------------------------------------------------------------------

void tActor::makeDecision() {
    if (walkBackIntoView()) return;  // out of the fight's view: back in before any order
    if (checkForPlayer()) AI::assignAnOrder(*this);
    else setStateWait(kWatchMs);
}

bool tActor::checkForPlayer() const {
    const auto& player = program->bot;
    if (!player) return false;
    if (player->state == States::RECOVERING || player->state == States::DEAD) return false;
    return player->currentRoom == currentRoom;
}

// facing ------------------------------------------------------------------------------------

bool tActor::isTargetToMyLeft(const tActor& target) const { return x - target.x > 0; }

bool tActor::isTargetToMyRight(const tActor& target) const { return x - target.x < 0; }

bool tActor::amIFacingTarget(const tActor& target) const {
    return (isTargetToMyLeft(target) && facing == Constants::FACING_LEFT) ||
           (isTargetToMyRight(target) && facing == Constants::FACING_RIGHT);
}

void tActor::facePlayer() {
    const auto& player = program->bot;
    if (!player || player->currentRoom != currentRoom) return;
    facing = isTargetToMyLeft(*player) ? Constants::FACING_LEFT : Constants::FACING_RIGHT;
}

// orders ------------------------------------------------------------------------------------

void tActor::goWatch(int ms) {
    avoidMovingIntoPunch = false;
    setAiTactic(AITactics::WATCH);
    facePlayer();
    setStateWait(ms);
}

void tActor::goBrawling() {
    avoidMovingIntoPunch = false;
    setAiTactic(AITactics::BRAWLING);
    startMoveToPlayer();
}

void tActor::goFlankLeft() { goFlank(AITactics::FLANK_LEFT, -kFlankOffset); }

void tActor::goFlankRight() { goFlank(AITactics::FLANK_RIGHT, kFlankOffset); }

void tActor::goFlank(int flankTactic, float offset) {
    avoidMovingIntoPunch = false;
    setMoveTarget(keepInFightView(program->bot->x + offset), y);
    setAiState(AIStates::MOVE_TO_POINT);
    setAiTactic(flankTactic);
    setStateRunning();
}

void tActor::startMoveToPlayer() {
    setAiState(AIStates::MOVE_TO_PLAYER);
    setStateWalking();
}

void tActor::startMoveToPoint() {
    setAiState(AIStates::MOVE_TO_POINT);
    setStateWalking();
}

void tActor::startJumpToPoint() {
    setAiState(AIStates::JUMP_TO_POINT);
    setStateJumpIntoHole();
}

// carrying an order out ---------------------------------------------------------------------

void tActor::performAIStateAction() {
    if (aiState == AIStates::MOVE_TO_POINT) {
        const bool flanking = aiTactic == AITactics::FLANK_LEFT || aiTactic == AITactics::FLANK_RIGHT;
        // The flank point follows the robot sideways on every pass. A robot near the edge of
        // a fight's view gets flanked on the screen, not beyond it.
        if (aiTactic == AITactics::FLANK_LEFT) targetX = keepInFightView(program->bot->x - kFlankOffset);
        else if (aiTactic == AITactics::FLANK_RIGHT) targetX = keepInFightView(program->bot->x + kFlankOffset);
        if (moveToPoint()) {
            if (flanking) goBrawling();
            else setStateIdle();
        }
    } else if (aiState == AIStates::MOVE_TO_PLAYER && aiTactic == AITactics::BRAWLING) {
        if (moveToPlayer() && checkHitTargetDistance(*program->bot)) {
            if (program->bot->state == States::HIT01) {
                setStateWait(kPlayerReelingMs);
            } else {
                facePlayer();
                performAttack();
            }
        }
    }
}

void tActor::performAttack() { setStatePunch01(); }

bool tActor::moveToPoint() {
    // Both axes in the same call, each at full speed. A step never carries the walker past its
    // point: at a long frame a running droid covers more than the whole tolerance in one step,
    // and would otherwise swing from side to side of the point without ever arriving.
    const bool movedAcross = stepAlongAxis(*this, x, targetX, &tActor::moveLeft, &tActor::moveRight);
    const bool movedInDepth = stepAlongAxis(*this, y, targetY, &tActor::moveUp, &tActor::moveDown);
    return !movedAcross && !movedInDepth;
}

bool tActor::moveToPlayer() {
    if (!checkForPlayer()) {
        goWatch(kWatchMs);
        return false;
    }
    preventBundling();

    const tActor& player = *program->bot;
    if ((player.state == States::PUNCH02 || player.state == States::PUNCH03) && !avoidMovingIntoPunch) {
        // Half the time a combo in progress turns the approach into watching; either way this
        // order reacts to it only once.
        avoidMovingIntoPunch = true;
        if (RandomInt(1, 2) == 1) {
            goWatch(kWatchMs);
            return false;
        }
    }

    bool moved = false;
    const float dx = x - player.x;
    if (!isInFightView()) {
        // Beyond the edge of the fight's view: in first, however near the robot is. Until then
        // it has not arrived, so it cannot strike from out of sight.
        if (x < player.x) moveRight();
        else moveLeft();
        moved = true;
    } else if (!isWithin(x, player.x, reach - kApproachMargin)) {
        if (isTargetToMyLeft(player)) {
            moveLeft();
            moved = true;
        } else if (isTargetToMyRight(player)) {
            moveRight();
            moved = true;
        }
    } else if (std::fabs(dx) < reach / kTooCloseDivisor) {
        // Backing off turns the actor away; it faces the robot again before it attacks. It
        // does not back off out of the fight's view.
        const float step = speed * Delta::Time();
        if (dx >= 0 && isInFightView(x + step)) moveRight();
        else if (dx < 0 && isInFightView(x - step)) moveLeft();
    }
    if (!isWithin(y, player.y, kLineUpTolerance)) {
        if (y > player.y) {
            moveUp();
            moved = true;
        } else if (y < player.y) {
            moveDown();
            moved = true;
        }
    }
    return !moved;
}

bool tActor::preventBundling() {
    // The caller is the one nearer the robot: droids crowding on its spot further away are
    // sent back to watch for a moment.
    const auto& player = program->bot;
    if (!player) return true;
    const float myDistance = getDistance(x - player->x, y - player->y);

    std::vector<std::shared_ptr<tDummy>> batch;
    for (const auto& entry : program->list) {
        auto droid = objectAs<tDummy>(entry);
        if (!droid || droid.get() == this) continue;
        if (droid->currentRoom != currentRoom) continue;
        // One beyond the edge of a fight's view is on its way back in; sent to watch, it would
        // stand out there for as long as a brawler holds the spot at the edge.
        if (!droid->isInFightView()) continue;
        if (!(std::fabs(x - droid->x) < static_cast<int>(droid->width))) continue;
        if (!(std::fabs(y - droid->y) < kCrowdingDepth)) continue;
        if (droid->aiTactic == AITactics::FLANK_LEFT || droid->aiTactic == AITactics::FLANK_RIGHT) continue;
        if (droid->state != States::IDLE && droid->state != States::WALKING && droid->state != States::RUNNING) {
            continue;
        }
        if (!(myDistance < getDistance(droid->x - player->x, droid->y - player->y))) continue;
        if (batch.size() < kCrowdingBatch) batch.push_back(droid);
    }
    for (const auto& droid : batch) droid->goWatch(kPushedBackMs);
    return true;
}
