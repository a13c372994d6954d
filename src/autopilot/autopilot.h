#pragma once
// The autopilot: plays the game through the keys alone. On every pass of the game loop it
// reads the world (the robot, its room, the enemies, the program state) and presses what a
// player would: the way on while no enemy is about, the fight while one is, the boss's rhythm
// in the Monolith, and the keys of the ending once the game is won.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autopilot/fighter.h"
#include "autopilot/key_driver.h"
#include "autopilot/route.h"

class tActor;

namespace autopilot {

class Autopilot {
public:
    // `stepMs`: the length of a pass of the game loop the autopilot plans with (ms).
    explicit Autopilot(int stepMs) : route_(stepMs), fighter_(stepMs) {}

    // One pass: call at the start of each pass of the game loop (tProgram::onPass).
    void onPass();

    // What it has seen so far.
    const std::vector<std::string>& roomsEntered() const { return route_.roomsEntered(); }
    int enemiesDestroyed() const { return static_cast<int>(destroyed_.size()); }

private:
    void countTheFallen();

    KeyDriver keys_;
    Route route_;
    Fighter fighter_;
    bool endingPressed_ = false;
    std::set<std::weak_ptr<tActor>, std::owner_less<std::weak_ptr<tActor>>> destroyed_;
};

}  // namespace autopilot
