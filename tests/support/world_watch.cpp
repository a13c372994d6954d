#include "support/world_watch.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <typeinfo>

#include "actors/actor.h"
#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "enemies/bottleboss.h"
#include "enemies/bottweiller.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {

constexpr float kFloorSlack = 0.01f;   // px: a step up ends just past the floor's top edge
constexpr float kHeldBelow = 1.0f;     // px: a held actor hangs one row in front of its holder
constexpr int64_t kLeakCheckEveryMs = 10000;

bool isKnownState(int state) { return (state >= States::IDLE && state <= States::RESPAWN) || state == States::RUN_PUNCH; }

// The robot's flights: it may pass over what it could not walk on.
bool isFlight(int state) {
    switch (state) {
        case States::JUMPING:
        case States::JUMPING_KICK:
        case States::JUMPKICK_RECOVER:
        case States::JUMP_STRAIGHT_UP:
        case States::JUMP_INTO_HOLE:
        case States::KNOCKUP:
        case States::THROWN:
        case States::FALLING:
        case States::RESPAWN:
        case States::GRABBING_JUMP:
            return true;
        default:
            return false;
    }
}

// States the robot's blows and throws put an enemy in. An enemy kept in them beyond the edge
// of a fight's view is kept there by the player, within reach of the robot's fists; it walks
// back in once it is left alone.
bool isHeldByTheRobot(int state) {
    switch (state) {
        case States::HIT01:
        case States::HIT02:
        case States::HIT03:
        case States::KNOCKUP:
        case States::GRABBED:
        case States::THROWN:
        case States::FALLING:
        case States::RECOVERING:
            return true;
        default:
            return false;
    }
}

bool isAttack(int state) {
    return state == States::ATTACKPREP || state == States::PUNCH01 || state == States::PUNCH02 ||
           state == States::PUNCH03;
}

std::string kindOf(const tActor& a) {
    if (dynamic_cast<const tBattleBot*>(&a)) return "robot";
    if (dynamic_cast<const tDummy*>(&a)) return "droid";
    if (dynamic_cast<const tBottweiller*>(&a)) return "Bottweiller";
    if (dynamic_cast<const tBottleboss*>(&a)) return "boss";
    return typeid(a).name();
}

std::string describe(const tActor& a) {
    std::ostringstream s;
    s << kindOf(a) << " at (" << a.x << ", " << a.y << ") alt " << a.alt << " in state " << a.state;
    if (a.currentRoom) s << " in \"" << a.currentRoom->name << "\"";
    return s.str();
}

bool isLocked(const tRoom& room) { return room.enemyCounter > 0; }

// The world x range the screen shows while a fight holds the camera.
void fightView(const tRoom& room, float& left, float& right) {
    const float half = Constants::SCREEN_WIDTH / 2.0f;
    const float centre = std::clamp(room.lastPlayerX, half, std::max(half, room.width - half));
    left = centre - half;
    right = centre + half;
}

bool inFightView(const tRoom& room, float x) {
    float left = 0, right = 0;
    fightView(room, left, right);
    return x > left && x < right;
}

// Strictly inside a forbidden rectangle, as the walkable-area test counts it.
bool inForbiddenRect(const tRoom& room, float x, float y) {
    for (std::size_t i = 0; i < room.unwalkableAreaX1.size(); ++i) {
        if (room.unwalkableAreaX1[i] == 0) continue;
        if (x > room.unwalkableAreaX1[i] && x < room.unwalkableAreaX2[i] && y > room.unwalkableAreaY1[i] &&
            y < room.unwalkableAreaY2[i])
            return true;
    }
    return false;
}

bool finite(float v) { return std::isfinite(v); }

template <typename... Floats>
bool allFinite(Floats... v) {
    return (finite(v) && ...);
}

}  // namespace

std::optional<std::string> WorldWatch::check(int64_t step, int64_t nowMs) {
    ++checks_;
    auto fail = [&](const std::string& what) {
        std::ostringstream s;
        s << "step " << step << " (" << nowMs / 1000.0 << " s): " << what;
        return std::optional<std::string>(s.str());
    };
    if (!program || !program->bot || !program->bot->currentRoom) return fail("no robot in play");
    const int state = program->state;
    if (state != gamestates::NORMAL && state != gamestates::PLAYER_DIED && state != gamestates::COMPLETED)
        return fail("unknown program state " + std::to_string(state));
    if (static_cast<std::size_t>(program->list.Count()) > kMostWorldObjects)
        return fail(std::to_string(program->list.Count()) + " objects in the world list");
    if (static_cast<std::size_t>(program->listUi.Count()) > kMostUiObjects)
        return fail(std::to_string(program->listUi.Count()) + " objects in the UI list");

    // Out-of-view clocks run only for actors still in the world.
    std::erase_if(outOfViewSince_, [](const auto& kv) {
        for (ObjectPtr entry : program->list)
            if (entry.get() == static_cast<const Object*>(kv.first)) return false;
        return true;
    });
    for (ObjectPtr entry : program->list) {
        auto object = std::dynamic_pointer_cast<tObject>(entry);
        if (!object) continue;
        if (!allFinite(object->x, object->y, object->alt))
            return fail(std::string(typeid(*object).name()) + " at a position that is not a number");
        if (auto actor = std::dynamic_pointer_cast<tActor>(entry))
            if (auto finding = checkActor(*actor, nowMs)) return fail(*finding);
    }
    if (auto finding = checkRobot()) return fail(*finding);
    if (auto finding = checkCounts()) return fail(*finding);
    if (nowMs - lastLeakCheckMs_ >= kLeakCheckEveryMs) {
        lastLeakCheckMs_ = nowMs;
        if (auto finding = checkLeaks()) return fail(*finding);
    }
    return std::nullopt;
}

std::optional<std::string> WorldWatch::checkRobot() const {
    const tBattleBot& bot = *program->bot;
    const tRoom& room = *bot.currentRoom;
    if (!(bot.x >= 0 && bot.x <= room.width)) return describe(bot) + ": outside its room";
    if (isFlight(bot.state) || bot.alt != 0) return std::nullopt;
    if (bot.y < room.yThreshold - kFloorSlack || bot.y > room.height) return describe(bot) + ": off the floor band";
    if (inForbiddenRect(room, bot.x, bot.y)) return describe(bot) + ": on a forbidden rectangle";
    if (isLocked(room) && !inFightView(room, bot.x)) return describe(bot) + ": off the screen during a fight";
    return std::nullopt;
}

std::optional<std::string> WorldWatch::checkActor(const tActor& actor, int64_t nowMs) {
    if (!allFinite(actor.upVel, actor.xVel, actor.yVel, actor.speed, actor.health))
        return describe(actor) + ": a speed or its health is not a number";
    if (!isKnownState(actor.state)) return describe(actor) + ": unknown state";
    if (!actor.isBadguy || !actor.currentRoom) return std::nullopt;

    const tRoom& room = *actor.currentRoom;
    const bool watched = program->bot->currentRoom.get() == &room;
    if (actor.alt == 0 && actor.state != States::THROWN &&
        (actor.y < room.yThreshold - kFloorSlack || actor.y > room.height + kHeldBelow))
        return describe(actor) + ": off the floor band";
    if (!watched || !isLocked(room)) {
        outOfViewSince_.erase(&actor);
        return std::nullopt;
    }
    if (inFightView(room, actor.x)) {
        outOfViewSince_.erase(&actor);
        return std::nullopt;
    }
    if (isAttack(actor.state)) return describe(actor) + ": attacks from out of view";
    // The clock counts only the time the enemy is free to walk back in: it starts again while
    // the robot holds it back, and while a new robot drops in (every enemy waits for it then).
    // A dying enemy leaves the world where it stands.
    if (actor.state == States::DEAD) {
        outOfViewSince_.erase(&actor);
        return std::nullopt;
    }
    if (isHeldByTheRobot(actor.state) || program->bot->state == States::RESPAWN) {
        outOfViewSince_[&actor] = nowMs;
        return std::nullopt;
    }
    const int64_t since = outOfViewSince_.try_emplace(&actor, nowMs).first->second;
    if (nowMs - since > kLongestOutOfViewMs)
        return describe(actor) + ": out of view for " + std::to_string((nowMs - since) / 1000) + " s";
    return std::nullopt;
}

std::optional<std::string> WorldWatch::checkCounts() const {
    // Droids and dogs count themselves in and out; the boss counts itself in for good.
    std::map<const tRoom*, int> counted;
    counted[program->bot->currentRoom.get()] = 0;
    for (ObjectPtr entry : program->list) {
        auto actor = std::dynamic_pointer_cast<tActor>(entry);
        if (!actor || !actor->currentRoom) continue;
        const bool countsItself = dynamic_cast<tDummy*>(actor.get()) || dynamic_cast<tBottweiller*>(actor.get());
        counted[actor->currentRoom.get()] += countsItself ? 1 : 0;
    }
    for (const auto& [room, n] : counted) {
        const int expected = n + (room->name == "Monolith" ? 1 : 0);
        if (room->enemyCounter < 0 || room->enemyCounter != expected) {
            return "\"" + room->name + "\" counts " + std::to_string(room->enemyCounter) + " live enemies, " +
                   std::to_string(expected) + " are there";
        }
    }
    return std::nullopt;
}

std::optional<std::string> WorldWatch::checkLeaks() {
    // Remember every room and actor in play; whatever outlives play's last reference to it is
    // held by something that should have let go.
    auto remember = [](auto& seen, const auto& ptr) {
        for (const auto& w : seen)
            if (!w.owner_before(ptr) && !ptr.owner_before(w)) return;
        seen.push_back(ptr);
    };
    remember(rooms_, program->room);
    for (ObjectPtr entry : program->list)
        if (auto actor = std::dynamic_pointer_cast<tActor>(entry)) remember(actors_, actor);
    std::erase_if(rooms_, [](const auto& w) { return w.expired(); });
    std::erase_if(actors_, [](const auto& w) { return w.expired(); });

    strayActors_ = 0;
    for (const auto& w : actors_) {
        auto actor = w.lock();
        if (!program->list.Contains(actor)) ++strayActors_;
    }
    strayRooms_ = 0;
    for (const auto& w : rooms_) {
        auto room = w.lock();
        bool inPlay = room == program->room;
        for (ObjectPtr entry : program->list) {
            auto object = std::dynamic_pointer_cast<tObject>(entry);
            if (object && object->currentRoom == room) inPlay = true;
        }
        if (!inPlay) ++strayRooms_;
    }
    if (strayRooms_ > kMostStrayObjects) return std::to_string(strayRooms_) + " rooms kept alive after play left them";
    if (strayActors_ > kMostStrayObjects)
        return std::to_string(strayActors_) + " actors kept alive after they left the world";
    return std::nullopt;
}
