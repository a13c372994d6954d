#pragma once
// The running game with the robot at its start in the Drillpod (388, 450, facing left), and
// the small helpers the robot's stories use.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "actors/states.h"
#include "app/globals.h"
#include "app/program.h"
#include "platform/headless/headless.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "support/sandbag.h"
#include "world/room.h"

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startInDrillpod();
        game.step();
    }

    tBattleBot& bot() const { return game.bot(); }

    // Steps until `done` holds or `limitMs` have passed; the ms it took.
    template <typename Done>
    int64_t runUntil(Done done, int64_t limitMs = 5000, int64_t stepMs = 5) {
        const int64_t start = game.now();
        while (!done() && game.now() - start < limitMs) game.step(stepMs);
        return game.now() - start;
    }

    // How often the sound `name` ("Music/sfxJab.ogg") started since the log had `from` entries.
    static int soundsSince(std::size_t from, const std::string& name) {
        int count = 0;
        const auto& log = headless::SoundLog();
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].name == name) ++count;
        return count;
    }
    static std::size_t soundMark() { return headless::SoundLog().size(); }

    // A fresh press of Z while it is already held: let go for one step, then press again.
    void repressPunch() {
        game.release(Keys::Z);
        game.step(5);
        game.press(Keys::Z);
    }

    GameFixture game;
};
