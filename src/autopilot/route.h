#pragma once
// The way through the game while no enemy is about: up the Drillpod's jump pad into the
// Graveyard, once down the Graveyard's hole and up the pad again, then out through the
// Graveyard's exit and on to the right through the Technology Tree, The Wastes and the Caves
// into the Monolith.

#include <string>
#include <vector>

#include "autopilot/key_wish.h"

class tBattleBot;

namespace autopilot {

class Route {
public:
    // `stepMs`: the length of a pass of the game loop it plans with.
    explicit Route(int stepMs) : stepMs_(stepMs) {}

    // Remembers the rooms the robot has been in; call on every pass.
    void note(const tBattleBot& bot);
    // The keys that take the robot on from where it stands.
    KeyWish travel(const tBattleBot& bot) const;

    bool holeTaken() const { return holeTaken_; }
    const std::vector<std::string>& roomsEntered() const { return rooms_; }

private:
    int stepMs_;
    std::vector<std::string> rooms_;  // each room in the order the robot entered it
    bool holeTaken_ = false;          // the robot has fallen from the Graveyard into the Drillpod
};

}  // namespace autopilot
