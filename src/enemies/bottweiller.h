#pragma once
// The robot dog ("Bottweiller"): faster on its feet than a droid, it barks and hesitates at
// random, never flanks, and attacks by crouching for a second and then leaping at the robot in
// a flat arc that strikes once on the way. It asks the squad for orders but is never counted.

#include <memory>

#include "enemies/enemy.h"
#include "platform/platform.h"
#include "platform/tlist.h"

class tBottweiller : public tEnemy<tBottweiller, objectkind::DOG> {
public:
    static const EnemyNumbers kNumbers;  // what it is made with

    // deciding: a bark, a pause or a squad order without flanking
    void makeDecision() override;
    void setStateIdle() override;               // also forgets whom the last leap struck
    void setStateIdleAction(int ms) override;   // the bark

    // the attack: a one-second crouch, then the leap
    static constexpr int kCrouchMs = 1000;
    static constexpr float kTakeOffSpeed = 400;  // px/s upwards
    static constexpr float kLeapGravity = 1400;  // px/s², pulling the take-off speed down
    static constexpr float kLeapSpeed = 650;     // px/s forwards
    static constexpr float kStrikeDepth = 18;    // px of depth within which the leap strikes
    void performAttack() override;
    void setStatePunch01() override;            // take-off
    void doStatePunch01() override;             // flight, strike, landing
    bool checkForHits() override;               // the leap strikes the robot only, once
    bool isGrabable() const override;           // never in mid-leap

    // death: eight explosions, then the message and one enemy fewer in the room
    void setStateDead(int ms) override;
    void killMe() override;

    // look
    void getFrame() override;                   // the four-step walk
    void draw() override;
    ImagePtr getImage() const;                  // the picture of the current state

    TList hitList;                              // actors struck during the current leap
};
