#include "enemies/ai.h"

#include <optional>

#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {

constexpr int kWatchMs = 1000;
constexpr int kBrawlers = 3;  // the nearest droids that always close in

// Droids of the world list standing in `room`.
int countDroidsIn(const std::shared_ptr<tRoom>& room) {
    int count = 0;
    for (const auto& entry : program->list) {
        auto droid = objectAs<tDummy>(entry);
        if (droid && droid->currentRoom == room) ++count;
    }
    return count;
}

// Where the asker stands in the roster; one past the end when it is not a member.
int positionInRoster(const tActor& actor) {
    const auto roster = getSquadByDistance();
    for (size_t i = 0; i < roster.size(); ++i) {
        if (roster[i].get() == &actor) return static_cast<int>(i);
    }
    return static_cast<int>(roster.size());
}

struct Sides {
    int left = 0;
    int right = 0;
};

// A flanker counts on the side it is heading for, wherever it stands now; watchers and droids
// exactly level with the robot count on neither side.
Sides tallySides(const tActor& actor, const tActor& player) {
    Sides sides;
    for (const auto& entry : program->list) {
        auto droid = objectAs<tDummy>(entry);
        if (!droid || droid->currentRoom != player.currentRoom || droid->currentRoom != actor.currentRoom) {
            continue;
        }
        const int tactic = droid->aiTactic;
        if (tactic == AITactics::WATCH) continue;
        if ((droid->x > player.x && tactic != AITactics::FLANK_LEFT) || tactic == AITactics::FLANK_RIGHT) {
            ++sides.right;
        } else if ((droid->x < player.x && tactic != AITactics::FLANK_RIGHT) || tactic == AITactics::FLANK_LEFT) {
            ++sides.left;
        }
    }
    return sides;
}

// The opening both orders share: with no player to fight the asker watches, and a droid alone
// in the room brawls. The room's droid count when neither applies, nothing when it gave one.
std::optional<int> droidsToOrder(tActor& actor) {
    if (!actor.checkForPlayer()) {
        actor.goWatch(kWatchMs);
        return std::nullopt;
    }
    const int count = countDroidsIn(actor.currentRoom);
    if (count < 2) {
        actor.goBrawling();
        return std::nullopt;
    }
    return count;
}

// The nearest droids close in; past them, in a crowd larger than the brawlers, the rest watch.
void brawlOrWatch(tActor& actor, int pos, int count) {
    if (pos < kBrawlers) actor.goBrawling();
    else if (count > kBrawlers) actor.goWatch(kWatchMs);
}

}  // namespace

std::vector<std::shared_ptr<tDummy>> getSquadByDistance() {
    const auto& player = *program->bot;
    TList roster;
    for (const auto& entry : program->list) {
        auto droid = objectAs<tDummy>(entry);
        if (!droid || droid->currentRoom != player.currentRoom) continue;
        droid->distToPlayer = getDistance(player.x - droid->x, player.y - droid->y);
        roster.AddLast(droid);
    }
    roster.Sort(true, tProgram::SortByDist);

    std::vector<std::shared_ptr<tDummy>> droids;
    for (const auto& entry : roster) droids.push_back(std::static_pointer_cast<tDummy>(entry));
    return droids;
}

int AI::assignAnOrder(tActor& actor) {
    const std::optional<int> count = droidsToOrder(actor);
    if (!count) return 0;
    const Sides sides = tallySides(actor, *program->bot);
    const int pos = positionInRoster(actor);
    if (pos > 0) {
        if (sides.right == 0) {
            actor.goFlankRight();
            return 0;
        }
        if (sides.left == 0) {
            actor.goFlankLeft();
            return 0;
        }
    }
    if (pos >= kBrawlers && !isWithin(static_cast<float>(sides.right), static_cast<float>(sides.left), 2)) {
        if (sides.right < sides.left) actor.goFlankRight();
        else actor.goFlankLeft();
        return 0;
    }
    brawlOrWatch(actor, pos, *count);
    return 0;
}

int AI::assignNonFlankOrder(tActor& actor) {
    if (const std::optional<int> count = droidsToOrder(actor)) brawlOrWatch(actor, positionInRoster(actor), *count);
    return 0;
}
