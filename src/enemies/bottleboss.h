#pragma once
// The boss of the Monolith, a kinetic absorber. Ordinary blows do not hurt it: it soaks them
// up, counts the plain punches and answers the wrong blows with a counter-punch. Only a
// rhythm breaks it: two plain punches while it still reels from the first, then hands off.
// It then vents steam in a panic and loses a third of its health; three such panics destroy
// it, and its explosion and a white-out end the game. It walks and decides like a droid and
// can never be grabbed.

#include <memory>

#include "enemies/enemy.h"
#include "platform/platform.h"

class tBottleboss : public tEnemy<tBottleboss, objectkind::BOSS> {
public:
    static const EnemyNumbers kNumbers;  // what it is made with

    bool isGrabable() const override;  // never

    // its punch: a half-second crouch, one strike at the start, a second to get back
    void performAttack() override;
    void setStatePunch01() override;
    void doStatePunch01() override;
    bool checkForHits() override;      // the robot only, knocked up

    // taking blows
    bool increaseHitCounter();         // false once three plain punches are counted
    void setHitStateBasedOnHitCounter();
    bool requestHit(int attackState, float attackDamage, bool fullDamage) override;
    void requestProjectileHit(float hitDamage, bool knockup, const tObject& source) override;

    // idle forgets the count; the panic, the damage and the recovery
    void setStateIdle() override;
    void setStateWalking() override;
    void setStatePanic(int ms) override;
    void doStatePanic() override;
    void doStateHit02() override;
    void doStateHit03() override;

    // death: the alarm, then the explosion, the white-out and silence
    void setStateDead(int ms) override;
    void doStateDead() override;

    // look
    void getFrame() override;          // the two-step walk
    void draw() override;
    ImagePtr getImage();               // the state's picture; advances the panic's flashing

    int hitCounter = 0;         // plain punches absorbed since the boss was last idle, 0 to 3
    bool panicImage = false;    // which picture the flashing panic and death show
};
