#pragma once
// A game in progress with the autopilot at the keys: each pass advances the virtual clock by
// one step, lets the autopilot press its keys and runs one logic step, as the game loop does.

#include <gtest/gtest.h>

#include <cstdint>

#include "app/globals.h"
#include "app/program.h"
#include "autopilot/autopilot.h"
#include "platform/headless/headless.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "world/room.h"

class PilotFixture {
public:
    explicit PilotFixture(int stepMs) : stepMs(stepMs), pilot(stepMs) { headless::SetDrawingEnabled(false); }

    // Passes until `done` holds or `limitMs` have gone by; the ms it took.
    template <typename Done>
    int64_t runUntil(Done done, int64_t limitMs) {
        const int64_t start = game.now();
        while (!done() && game.now() - start < limitMs) pass();
        return game.now() - start;
    }
    void pass() {
        headless::AdvanceMs(stepMs);
        pilot.onPass();
        program->update();
    }
    tBattleBot& bot() const { return game.bot(); }

    GameFixture game;
    int stepMs;
    autopilot::Autopilot pilot;
};
