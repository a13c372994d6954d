#pragma once
// The running game in the Drillpod (robot at 388, 450) plus bare actors put on its floor.

#include <gtest/gtest.h>

#include <memory>

#include "actors/actor.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "support/game_fixture.h"

class ActorTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startInDrillpod();
        game.step();
    }

    // An actor on the Drillpod's floor, by default well away from the robot, facing left,
    // with a droid's speeds and plenty of health. It is in the world list.
    template <typename T = tActor>
    std::shared_ptr<T> spawn(float x = 150, float y = 520) {
        auto actor = std::make_shared<T>();
        actor->x = x;
        actor->y = y;
        actor->currentRoom = program->room;
        actor->facing = Constants::FACING_LEFT;
        actor->maxWalkSpeed = 75;
        actor->maxRunSpeed = 600;
        actor->speed = 75;
        actor->health = actor->maxHealth = 200;
        program->list.AddLast(actor);
        return actor;
    }

    int64_t programNow() const { return program->getTime(); }

    GameFixture game;
};
