#pragma once
// The droid ("Eyedroid"): the foot soldier that flanks, closes in and punches. It is the only
// kind the squad orders count; it takes its orders and moves like every enemy, and has its own
// punch timing, death and look.

#include <memory>

#include "enemies/enemy.h"
#include "platform/platform.h"

class tDummy : public tEnemy<tDummy, objectkind::DROID> {
public:
    static const EnemyNumbers kNumbers;  // what it is made with

    // the punch: a 300 ms wind-up, the strike, 200 ms on the strike frame, then a second's wait
    void setStatePunch01() override;
    void getFrame() override;

    // death: three explosions, then the message, one enemy fewer in the room, a reinforcement
    void setStateDead(int ms) override;
    void killMe() override;

    // look
    void draw() override;
    ImagePtr getImage() const;  // the picture of the current state
};
