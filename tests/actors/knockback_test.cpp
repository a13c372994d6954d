// Blows push their victims, but never off the floor: not past the room's edge or the edge of
// a fight's view, and not onto a forbidden rectangle, whoever strikes and however often.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "enemies/bottleboss.h"
#include "enemies/bottweiller.h"
#include "effects/shake.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

namespace {

using C = Constants;

// Where the victim stands, against what, and which way the blows push it.
struct Spot {
    std::string name;
    int room;
    float centre;      // the fight's view centres on this x
    float victimX, y;
    int pushFacing;    // the attacker's facing: the way the victim is pushed
};

const Spot kSpots[] = {
    {"at the room's left edge", C::ROOM_TECHTREE, 400, 2, 500, C::FACING_LEFT},
    {"at the room's right edge", C::ROOM_TECHTREE, 400, 798, 500, C::FACING_RIGHT},
    {"at the left edge of a fight's view", C::ROOM_WASTES, 1000, 602, 500, C::FACING_LEFT},
    {"at the right edge of a fight's view", C::ROOM_WASTES, 1000, 1398, 500, C::FACING_RIGHT},
    {"in front of a forbidden rectangle", C::ROOM_DRILLPOD, 400, 146, 500, C::FACING_LEFT},
    // further off: only a flight through long frames could reach past the edge from here
    {"30 px from the room's left edge", C::ROOM_TECHTREE, 400, 30, 500, C::FACING_LEFT},
    {"26 px from a forbidden rectangle", C::ROOM_DRILLPOD, 400, 170, 500, C::FACING_LEFT},
};

// An attacker kind, made at (x, y) facing `facing`, and one of its blows at whoever stands in
// front of it. `onRobot` says whether it strikes the robot or the robot strikes it.
struct Attacker {
    std::string name;
    bool onRobot;
    std::function<std::shared_ptr<tActor>(float x, float y)> make;
    std::function<void(tActor& attacker)> strike;
};

template <typename Kind>
std::shared_ptr<tActor> makeEnemy(float x, float y) {
    auto enemy = Kind::Create(x, y, program->bot->currentRoom);
    program->list.AddLast(enemy);
    return enemy;
}

const Attacker kAttackers[] = {
    {"the robot's jab, on a droid", false, makeEnemy<tDummy>,
     [](tActor& robot) {
         robot.state = States::PUNCH01;
         robot.checkForHits();
     }},
    {"a droid's jab", true, makeEnemy<tDummy>,
     [](tActor& droid) {
         droid.state = States::PUNCH01;
         droid.checkForHits();
     }},
    {"a Bottweiller's leap", true, makeEnemy<tBottweiller>,
     [](tActor& dog) {
         dog.state = States::PUNCH01;
         dog.checkForHits();
     }},
    {"the boss's punch", true, makeEnemy<tBottleboss>, [](tActor& boss) { boss.setStatePunch01(); }},
};

// The fight's view is one screen wide around `centre`; off it, or off the room, or on a
// forbidden rectangle, an actor is off the floor.
bool isOnTheFloor(const tActor& actor, float centre) {
    const tRoom& room = *actor.currentRoom;
    if (!(actor.x > 0 && actor.x < room.width)) return false;
    if (!(actor.x > centre - C::SCREEN_WIDTH / 2 && actor.x < centre + C::SCREEN_WIDTH / 2)) return false;
    for (size_t i = 0; i < room.unwalkableAreaX1.size(); ++i) {
        if (room.unwalkableAreaX1[i] == 0) continue;
        if (actor.x >= room.unwalkableAreaX1[i] && actor.x <= room.unwalkableAreaX2[i] &&
            actor.y >= room.unwalkableAreaY1[i] && actor.y <= room.unwalkableAreaY2[i])
            return false;
    }
    return true;
}

}  // namespace

TEST(Knockback, BlowsNeverPushTheirVictimOffTheFloor) {
    for (const Attacker& kind : kAttackers) {
        for (const Spot& spot : kSpots) [&] {  // a failed case ends only itself
            SCOPED_TRACE(kind.name + ", " + spot.name);
            GameFixture game;
            auto room = tRoom::loadRoom(spot.room);
            program->list.Clear();  // no fixed enemies of the room: only this fight
            room->enemyCounter = 0;
            // The attacker stands 60 px further in, facing the victim.
            const float attackerX = spot.victimX + (spot.pushFacing == C::FACING_LEFT ? 60.0f : -60.0f);
            game.enterRoom(room, kind.onRobot ? spot.victimX : attackerX, spot.y);
            auto enemy = kind.make(kind.onRobot ? attackerX : spot.victimX, spot.y);
            room->lastPlayerX = spot.centre;  // the fight holds the view here
            tActor& attacker = kind.onRobot ? *enemy : game.bot();
            tActor& victim = kind.onRobot ? static_cast<tActor&>(game.bot()) : *enemy;
            attacker.facing = spot.pushFacing;
            victim.health = victim.maxHealth = 1e6f;
            ASSERT_TRUE(isOnTheFloor(victim, spot.centre));

            for (int blow = 0; blow < 12; ++blow) {
                victim.setStateIdle();
                attacker.setStateIdle();
                attacker.facing = spot.pushFacing;
                const float healthBefore = victim.health;
                kind.strike(attacker);
                ASSERT_LT(victim.health, healthBefore) << "blow " << blow << " landed";
                // A blow that knocks the victim up pushes it on through the air until it lands;
                // frames of a tenth of a second, as after a stall, push it furthest at once.
                for (int ms = 0; ms < 3000 && victim.state == States::KNOCKUP; ms += 100) game.step(100);
                EXPECT_TRUE(isOnTheFloor(victim, spot.centre)) << "after blow " << blow << " at x " << victim.x;
            }
        }();
    }
}

TEST(Knockback, AVictimWithRoomToSpareIsStillPushedAllTheWay) {
    GameFixture game;
    auto room = tRoom::loadRoom(C::ROOM_TECHTREE);
    game.enterRoom(room, 300, 500);
    room->lastPlayerX = 400;
    struct Case { float x; int pushFacing; float expectedX; };
    const Case cases[] = {{10, C::FACING_LEFT, 6}, {790, C::FACING_RIGHT, 794}, {4.5f, C::FACING_LEFT, 0.5f}};
    for (const Case& c : cases) {
        game.bot().x = c.x;
        game.bot().applyKnockback(c.pushFacing);
        EXPECT_FLOAT_EQ(game.bot().x, c.expectedX) << "from " << c.x;
    }
}

TEST(Knockback, AShakingScreenDoesNotMoveTheEdgeOfTheFight) {
    // The screen shake jolts the picture, not the floor: the edge of a fight's view stays
    // where the camera holds it, whichever way the picture is jolted.
    struct Case { float x; int pushFacing; float shake; };
    const Case cases[] = {{797, C::FACING_RIGHT, 6}, {797, C::FACING_RIGHT, -6},
                          {3, C::FACING_LEFT, -6}, {3, C::FACING_LEFT, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x) + ", shake " + std::to_string(c.shake));
        GameFixture game;
        auto room = tRoom::loadCaves();
        game.enterRoom(room, c.x, 516);
        auto droid = makeEnemy<tDummy>(c.x + (c.pushFacing == C::FACING_LEFT ? 60.0f : -60.0f), 516);
        room->lastPlayerX = 400;
        game.bot().health = 1e6f;
        for (int blow = 0; blow < 6; ++blow) {
            tShake::offsetX = c.shake;
            game.bot().setStateIdle();
            droid->facing = c.pushFacing;
            droid->state = States::PUNCH01;
            droid->checkForHits();
            tShake::offsetX = 0;
            EXPECT_TRUE(isOnTheFloor(game.bot(), 400)) << "after blow " << blow << " at x " << game.bot().x;
        }
    }
}
