#pragma once
// The droid ("Eyedroid"): the foot soldier that flanks, closes in and punches. It is the only
// kind the squad orders count; it takes its orders and moves like every enemy, and has its own
// punch timing, death and look.

#include <memory>

#include "actors/actor.h"
#include "platform/platform.h"

class tDummy : public tActor {
public:
    static constexpr unsigned kKindBits = tActor::kKindBits | objectkind::DROID;
    unsigned KindBits() const override { return kKindBits; }

    // A droid at (x, y) in `room`, which counts one more live enemy. The caller puts it into
    // the world list.
    static std::shared_ptr<tDummy> Create(float x, float y, std::shared_ptr<tRoom> room);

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
