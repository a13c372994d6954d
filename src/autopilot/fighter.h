#pragma once
// Fighting a wave: block whatever blow is about to land, punch the chosen enemy when it is in
// reach (jab, cross, uppercut while nothing else threatens; against the boss only its rhythm),
// and otherwise walk to a spot in front of it.

#include <cstdint>
#include <memory>
#include <vector>

#include "autopilot/key_wish.h"
#include "autopilot/world_view.h"

class tBattleBot;

namespace autopilot {

class Fighter {
public:
    explicit Fighter(int stepMs) : stepMs_(stepMs) {}

    KeyWish fight(const tBattleBot& bot, const std::vector<Foe>& foes, int64_t now, bool punchHeld);

    // ms before a blow lands at which the robot must already be blocking.
    int64_t blockLead() const { return 2 * stepMs_ + 40; }
    // When a jab started in this pass lands: the first pass at least 100 ms on.
    int64_t jabLandsAt(int64_t now) const;
    // Where `foe` will stand along x (world px) when a jab started in this pass lands.
    float xWhenJabLands(const tBattleBot& bot, const tActor& foe, int64_t now) const;

private:
    const Foe* chooseTarget(const tBattleBot& bot, const std::vector<Foe>& foes);
    KeyWish keepPunching(const tBattleBot& bot, const std::vector<Foe>& foes, int64_t now, bool punchHeld);
    KeyWish approach(const tBattleBot& bot, const Foe& target) const;
    bool mayJab(const tBattleBot& bot, const Foe& target, const std::vector<Foe>& foes, int64_t now) const;

    int stepMs_;
    std::weak_ptr<tActor> target_;  // the enemy being fought, kept while it stays worth it
    // The fresh press that asks the chain for its next punch (let go, then press again).
    int chainState_ = -1;           // the punch state the press belongs to
    bool chainPressed_ = false;
};

}  // namespace autopilot
