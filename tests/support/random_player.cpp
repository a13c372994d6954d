/*
 * Turns what is around the robot into timed key presses on the headless keyboard. Whenever the
 * current plan's end has passed, play() picks a new plan by weighted chance, and startPlan writes
 * it into due_ as press and release moments. play() then sends every entry whose moment has come,
 * in time order, and held_ keeps the game from getting a second press without a release between.
 * Every choice draws on the one seeded generator, and the choices made once per room visit are
 * kept in room_, headBack_ and takeTheHole_.
 */
#include "support/random_player.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {

// Used only by towards() to turn a distance into a hold time: 100 px at 200 px/s is 500 ms, plus
// 30.
constexpr float kWalkSpeed = 200.0f;     // px/s of the robot's walk, to judge how long to hold
// CHAOS picks it one time in twenty, so the game also gets input it ignores.
constexpr int kUnboundKey = 65;          // A: a key the game does not use
// CHAOS indexes this with between(0, 6), so each of the seven keys is equally likely.
const int kGameKeys[] = {Keys::LEFT, Keys::RIGHT, Keys::UP, Keys::DOWN, Keys::Z, Keys::X, Keys::S};

// A live enemy in the robot's room, the nearest one.
const tActor* nearestEnemy() {
    // Dereferences the robot and its room without checking, so a robot must be in play.
    const tBattleBot& bot = *program->bot;
    const tActor* best = nullptr;
    float bestDistance = 0;
    // Scans the whole world list and skips non-actors, friends, actors in other rooms and dead
    // ones.
    for (ObjectPtr entry : program->list) {
        auto actor = dynamic_cast<const tActor*>(entry.get());
        if (!actor || !actor->isBadguy || actor->currentRoom != bot.currentRoom || actor->state == States::DEAD)
            continue;
        const float d = std::hypot(actor->x - bot.x, actor->y - bot.y);
        // The first candidate always replaces the null start; on a tie the earlier entry in the
        // list is kept.
        if (!best || d < bestDistance) {
            best = actor;
            bestDistance = d;
        }
    }
    return best;
}

// The bounds are strict, so a point exactly on an edge counts as outside.
bool inRect(float x, float y, float x1, float y1, float x2, float y2) { return x > x1 && x < x2 && y > y1 && y < y2; }

}  // namespace

// Both ends are inclusive, so between(5, 5) is always 5.
int RandomPlayer::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

// The draw lies in [0, 1), so chance(0) is never true and chance(1) always is.
bool RandomPlayer::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

// A roll of 0..99 gives 1-4 ms for 20% of steps, 5-20 for 60%, 21-50 for 15% and 51-100 for 5%;
// for example, a roll of 85 falls in the 21-50 band.
int RandomPlayer::nextStepMs() {
    const int roll = between(0, 99);
    if (roll < 20) return between(1, 4);
    if (roll < 80) return between(5, 20);
    if (roll < 95) return between(21, 50);
    return between(51, 100);
}

// The backend gets a press only for a key not already down, so held_ mirrors what the game sees as
// held.
void RandomPlayer::press(int key) {
    if (held_.count(key)) return;
    headless::PressKey(key);
    held_.insert(key);
}

void RandomPlayer::release(int key) {
    if (!held_.count(key)) return;
    headless::ReleaseKey(key);
    held_.erase(key);
}

// Keys are let go one at a time through release() so held_ empties as they go, and pending entries
// are dropped so nothing from the old plan fires later.
void RandomPlayer::releaseAll() {
    while (!held_.empty()) release(*held_.begin());
    due_.clear();
}

// Queues a press at atMs and its release holdMs later; both wait in due_ until play() reaches
// their moment.
void RandomPlayer::tap(int key, int64_t atMs, int64_t holdMs) {
    due_.push_back({atMs, key, true});
    due_.push_back({atMs + holdMs, key, false});
}

void RandomPlayer::hold(int key, int64_t fromMs, int64_t untilMs) {
    due_.push_back({fromMs, key, true});
    due_.push_back({untilMs, key, false});
}

void RandomPlayer::play(int64_t nowMs) {
    // planEndsMs_ starts at 0, so the first call picks a plan, and a new plan's keys that fall due
    // at nowMs go out in this same call.
    if (nowMs >= planEndsMs_) choosePlan(nowMs);
    // Due keys in time order; a press and its release that both fell due within one long
    // step still reach the game as a press (the special moves read presses, not holds).
    std::stable_sort(due_.begin(), due_.end(), [](const KeyAt& a, const KeyAt& b) { return a.ms < b.ms; });
    // Counts the due prefix first and erases it afterwards, so later entries wait for a later
    // call.
    std::size_t n = 0;
    while (n < due_.size() && due_[n].ms <= nowMs) {
        if (due_[n].down) {
            release(due_[n].key);  // a fresh press even if it was still held
            press(due_[n].key);
        } else {
            release(due_[n].key);
        }
        ++n;
    }
    // The sort put every entry that is due at the front, so one erase removes exactly the entries
    // that were sent.
    due_.erase(due_.begin(), due_.begin() + static_cast<std::ptrdiff_t>(n));
}

// Where the room's way on lies, chosen once per visit; false where there is none.
bool RandomPlayer::goalForRoom(float& goalX, float& goalY) {
    // room_ serves only to tell rooms apart, so leaving and coming back to a room rolls its
    // choices again.
    const tRoom& room = *program->bot->currentRoom;
    if (room_ != &room) {
        room_ = &room;
        // On 15% of visits the goal is the left exit at x = -10 instead of the right one.
        headBack_ = chance(0.15);
        takeTheHole_ = chance(0.4);
    }
    // The default floor line for exits; the Drillpod and the Graveyard override it.
    goalY = 520;
    if (room.name == "Drillpod") {
        goalX = 397;
        goalY = 523;  // the middle of the pad
    } else if (room.name == "Graveyard") {
        if (takeTheHole_) {
            goalX = 394;
            goalY = 509;  // the middle of the hole's jump area
        } else {
            goalX = 810;
            goalY = 570;  // below the tombs, then out to the right
        }
    } else if (room.name == "Monolith") {
        // With no way on, plans fall back to the nearest enemy or leave the robot where it is.
        return false;
    } else {
        // The goal lies ten px past the edge, so the walk carries the robot out rather than
        // stopping at the border.
        goalX = headBack_ ? -10.0f : static_cast<float>(room.width) + 10.0f;
    }
    return true;
}

void RandomPlayer::towards(float goalX, float goalY, int64_t nowMs, int64_t holdMs) {
    const tBattleBot& bot = *program->bot;
    const float dx = goalX - bot.x, dy = goalY - bot.y;
    // Hold each arrow about as long as the walk there takes, so as not to overshoot far.
    if (std::fabs(dx) > 8) {
        // For dx = 100 this gives 100 / 200 * 1000 + 30 = 530 ms, cut down to holdMs if the plan
        // is shorter.
        const int64_t ms = std::min<int64_t>(holdMs, static_cast<int64_t>(std::fabs(dx) / kWalkSpeed * 1000) + 30);
        hold(dx < 0 ? Keys::LEFT : Keys::RIGHT, nowMs, nowMs + ms);
    }
    // The vertical dead zone is 6 px against 8 horizontally, and both arrows may be held at once
    // for a diagonal walk.
    if (std::fabs(dy) > 6) {
        const int64_t ms = std::min<int64_t>(holdMs, static_cast<int64_t>(std::fabs(dy) / kWalkSpeed * 1000) + 30);
        hold(dy < 0 ? Keys::UP : Keys::DOWN, nowMs, nowMs + ms);
    }
}

void RandomPlayer::choosePlan(int64_t nowMs) {
    const tBattleBot& bot = *program->bot;
    const tRoom& room = *bot.currentRoom;
    const bool enemyNear = nearestEnemy() != nullptr;
    // Standing inside the pad's rectangle counts as being on the pad; it does not matter how the
    // robot got there.
    const bool onPad = room.name == "Drillpod" && inRect(bot.x, bot.y, 290, 495, 505, 550);
    // The hole counts only if goalForRoom already chose it on this visit to this room.
    const bool atHole = room.name == "Graveyard" && takeTheHole_ && room_ == &room &&
                        inRect(bot.x, bot.y, 240, 492, 550, 526);
    // One time in five the robot skips the launch and takes an ordinary weighted plan instead, so
    // it sometimes lingers.
    if ((onPad || atHole) && chance(0.8)) {
        startPlan(Plan::LAUNCH, nowMs);
        return;
    }

    struct Weighted {
        Plan plan;
        int weight;
    };
    std::vector<Weighted> plans;
    if (enemyNear) {
        plans = {{Plan::FIGHT, 30}, {Plan::COMBO, 15}, {Plan::BLAST, 8}, {Plan::JUMP_KICK, 8},
                 {Plan::BLOCK, 6},  {Plan::GRAB, 10},  {Plan::RUN, 5},   {Plan::CHAOS, 8},
                 {Plan::IDLE, 8},   {Plan::TRAVEL, 4}};
        // The weights above sum to 102, so in the Monolith RHYTHM gets 40 out of 142.
        if (room.name == "Monolith") plans.push_back({Plan::RHYTHM, 40});
    } else {
        plans = {{Plan::TRAVEL, 55}, {Plan::RUN, 15}, {Plan::CHAOS, 10}, {Plan::IDLE, 5},
                 {Plan::COMBO, 3},   {Plan::BLAST, 3}, {Plan::JUMP_KICK, 4}, {Plan::BLOCK, 2}};
    }
    int total = 0;
    for (const auto& w : plans) total += w.weight;
    // The roll walks down the weights: in the no-enemy list (sum 97), a roll of 60 passes TRAVEL's
    // 55 and leaves 5, which is under RUN's 15, so RUN is chosen.
    int roll = between(0, total - 1);
    for (const auto& w : plans) {
        if (roll < w.weight) {
            startPlan(w.plan, nowMs);
            return;
        }
        roll -= w.weight;
    }
}

void RandomPlayer::startPlan(Plan plan, int64_t nowMs) {
    const tBattleBot& bot = *program->bot;
    const tActor* enemy = nearestEnemy();
    // Starts at the robot's own position, so with no goal the direction below defaults to RIGHT.
    float goalX = bot.x, goalY = bot.y;
    const bool hasGoal = goalForRoom(goalX, goalY);
    // Which way the fight or the journey lies.
    const int forward = enemy ? (enemy->x < bot.x ? Keys::LEFT : Keys::RIGHT)
                              : (hasGoal && goalX < bot.x ? Keys::LEFT : Keys::RIGHT);
    const int back = forward == Keys::LEFT ? Keys::RIGHT : Keys::LEFT;
    int64_t length = 0;

    switch (plan) {
        case Plan::TRAVEL:
            length = between(300, 1500);
            // With neither a goal nor an enemy, no key is pressed and the plan just waits out its
            // length.
            if (hasGoal) towards(goalX, goalY, nowMs, length);
            else if (enemy) towards(enemy->x, enemy->y, nowMs, length);
            break;
        case Plan::RUN: {
            // A double tap, then the run held; now and then a running punch.
            const int64_t gap = between(40, 200);
            // The tap's release at +40 comes before the hold's press at 40 + gap, so the game sees
            // two separate presses.
            tap(forward, nowMs, 40);
            length = between(300, 1500);
            hold(forward, nowMs + 40 + gap, nowMs + length);
            // The 300 ms minimum length keeps between(200, length) valid, so the punch lands
            // during the run.
            if (chance(0.4)) tap(Keys::Z, nowMs + between(200, static_cast<int>(length)));
            break;
        }
        case Plan::LAUNCH:
            // Drops every held and pending key so nothing from the previous plan carries into the
            // jump.
            releaseAll();
            tap(Keys::S, nowMs + between(30, 120), between(50, 150));
            length = between(400, 1500);
            break;
        case Plan::FIGHT:
            length = between(200, 900);
            if (enemy) {
                // Aims 70 px to the enemy's near side, so the walk stops beside it rather than on
                // it.
                const float side = enemy->x < bot.x ? 70.0f : -70.0f;
                towards(enemy->x + side, enemy->y, nowMs, length);
            }
            // The punch comes 40 ms before the plan ends, once the walk has had its time.
            tap(Keys::Z, nowMs + length - 40);
            break;
        case Plan::COMBO: {
            tap(forward, nowMs, 20);  // turn to face it
            // Each punch moves the next one on by 120-380 ms; the plan ends up to 300 ms after the
            // point past the last punch.
            int64_t at = nowMs + between(20, 80);
            const int punches = between(1, 3);
            for (int i = 0; i < punches; ++i) {
                tap(Keys::Z, at, between(40, 200));
                at += between(120, 380);
            }
            length = at - nowMs + between(0, 300);
            break;
        }
        case Plan::BLAST: {
            // Back, forward, punch, each within a quarter second or now and then not.
            int64_t at = nowMs;
            const bool backFirst = chance(0.5);
            tap(backFirst ? back : forward, at, 30);
            // Nine times in ten the second tap comes within 200 ms of the first; otherwise it
            // comes up to 400 ms later.
            at += between(40, chance(0.9) ? 200 : 400);
            tap(backFirst ? forward : back, at, 30);
            at += between(40, 200);
            tap(Keys::Z, at, 60);
            length = at - nowMs + between(300, 800);
            break;
        }
        case Plan::JUMP_KICK:
            if (chance(0.5)) hold(forward, nowMs, nowMs + between(100, 600));
            tap(Keys::S, nowMs + between(0, 60), between(40, 200));
            if (chance(0.8)) tap(Keys::Z, nowMs + between(100, 400));
            length = between(600, 1200);
            break;
        case Plan::BLOCK:
            length = between(200, 2000);
            hold(Keys::X, nowMs, nowMs + length);
            break;
        case Plan::GRAB:
            // Walk right into it; a grab takes hold on the way. Then maybe turn, and throw.
            length = between(400, 1400);
            if (enemy) towards(enemy->x, enemy->y, nowMs, length);
            if (chance(0.5)) tap(chance(0.5) ? back : forward, nowMs + length - 120, 40);
            tap(Keys::Z, nowMs + length - 40);
            break;
        case Plan::RHYTHM:
            // Two plain punches in quick succession, then hands off while it vents.
            if (enemy && std::fabs(enemy->x - bot.x) > 110) {
                length = between(200, 700);
                const float side = enemy->x < bot.x ? 80.0f : -80.0f;
                towards(enemy->x + side, enemy->y, nowMs, length);
            } else {
                tap(forward, nowMs, 20);
                tap(Keys::Z, nowMs + 40, 60);
                tap(Keys::Z, nowMs + 40 + between(200, 500), 60);
                length = between(3000, 4500);
            }
            break;
        case Plan::CHAOS: {
            const int presses = between(2, 6);
            for (int i = 0; i < presses; ++i) {
                // Holds of the same key may overlap; play() then releases and presses again at
                // each later press.
                const int key = chance(0.05) ? kUnboundKey : kGameKeys[between(0, 6)];
                const int64_t at = nowMs + between(0, 600);
                hold(key, at, at + between(10, 800));
            }
            length = between(300, 1400);
            break;
        }
        case Plan::IDLE:
            releaseAll();
            // One idle in ten lasts 5-15 s instead of 0.2-3 s.
            length = chance(0.1) ? between(5000, 15000) : between(200, 3000);
            break;
    }
    // Sets the end at least 1 ms ahead of nowMs, so a plan never ends at the moment it starts.
    planEndsMs_ = nowMs + std::max<int64_t>(length, 1);
}
