#pragma once
// A stand-in enemy for fight tests: it has a droid's body, health and fists but no mind of
// its own, so it stands where it is put until it is hit, held or thrown.
//   auto bag = Sandbag::Spawn(328, 450);   // in the robot's room, counted as a live enemy
//   bag->punch();                            // a droid's jab at whoever stands in front of it

#include <memory>

#include "actors/actor.h"
#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "player/battlebot.h"
#include "world/room.h"

struct Sandbag : tActor {
    // Appended to the world list in the robot's room. A counted bag is a live enemy there:
    // it locks the camera, shuts the exits and makes grabbing possible.
    static std::shared_ptr<Sandbag> Spawn(float x, float y, bool countedAsEnemy = true) {
        auto bag = std::make_shared<Sandbag>();
        bag->x = x;
        bag->y = y;
        bag->currentRoom = program->bot->currentRoom;
        bag->facing = Constants::FACING_LEFT;
        bag->maxWalkSpeed = 75;
        bag->maxRunSpeed = 600;
        bag->speed = bag->maxWalkSpeed;
        bag->reach = 110;
        bag->width = 120;
        bag->health = bag->maxHealth = 204;
        bag->damage = 125;
        bag->isBadguy = true;
        if (countedAsEnemy) {
            bag->currentRoom->enemyCounter += 1;
            bag->currentRoom->lastPlayerX = program->bot->x;
        }
        program->list.AddLast(bag);
        return bag;
    }

    // A droid's jab: every opposing actor in reach in front of the bag takes it.
    void punch() {
        state = States::PUNCH01;
        checkForHits();
        state = States::WAIT;
        stateTimer = static_cast<int>(program->getTime() + 1000);
    }

    void doStateIdle() override {}  // no orders: it just stands there
};
