#pragma once
// A running game on the headless backend, with time under the test's control:
//   GameFixture game;                 // program, input, pictures and sounds loaded
//   game.startInDrillpod();           // the robot in its first room, as play begins
//   game.hold(Keys::RIGHT); game.runFor(500); game.release(Keys::RIGHT);
// Every step advances the virtual clock and runs one logic step of the real program.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/headless/headless.h"
#include "platform/platform.h"

class tRoom;
class tBattleBot;
class tDummy;

class GameFixture {
public:
    GameFixture();
    ~GameFixture();

    // The program's run() start: the Drillpod, a robot at (388, 450), the music on.
    void startInDrillpod();
    // Installs `room` as the current room and puts the robot into it at (x, y).
    void enterRoom(const std::shared_ptr<tRoom>& room, float x, float y);

    // Time: one logic step after advancing the clock by `ms` (default: a 60 Hz frame).
    void step(int64_t ms = 16);
    void runFor(int64_t ms, int64_t stepMs = 5);   // steps until `ms` have passed
    void drawFrame();                               // clear, draw, present

    // Keyboard, as a player would use it.
    void press(int key) { headless::PressKey(key); }
    void release(int key) { headless::ReleaseKey(key); }
    void hold(int key) { press(key); }
    void tap(int key);                              // press, one step, release

    tBattleBot& bot() const;

    // A droid standing idle at (x, y) in the robot's room, appended to the world list.
    std::shared_ptr<tDummy> spawnDroidAt(float x, float y);
    int64_t now() const { return headless::NowMs(); }
};
