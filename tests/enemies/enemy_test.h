#pragma once
// The running game with the robot standing in The Wastes at (1000, 515), where there is room
// on both sides for a squad, and helpers for the enemies' stories.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "enemies/ai_constants.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

class EnemyTest : public ::testing::Test {
protected:
    static constexpr float kBotX = 1000;
    static constexpr float kBotY = 515;

    void SetUp() override {
        game.enterRoom(tRoom::loadWastes(), kBotX, kBotY);
        // Out of reach of the triggers: nothing walks in unless a test brings it.
        room().enemyTrigger = {};
    }

    tBattleBot& bot() const { return game.bot(); }
    tRoom& room() const { return *program->bot->currentRoom; }

    // Idle droids at these horizontal offsets from the robot, on its row, in this list order.
    std::vector<std::shared_ptr<tDummy>> droidsAt(const std::vector<float>& offsets) {
        std::vector<std::shared_ptr<tDummy>> droids;
        for (float dx : offsets) droids.push_back(game.spawnDroidAt(kBotX + dx, kBotY));
        return droids;
    }

    // Steps until `done` holds or `limitMs` have passed; the ms it took.
    template <typename Done>
    int64_t runUntil(Done done, int64_t limitMs = 10000, int64_t stepMs = 5) {
        const int64_t start = game.now();
        while (!done() && game.now() - start < limitMs) game.step(stepMs);
        return game.now() - start;
    }

    GameFixture game;
};
