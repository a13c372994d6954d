#pragma once
// Base of every fighting character. (Minimal form: the world-and-actors work completes it.)

#include <cstdint>

#include "actors/object.h"

class tActor : public tObject {
public:
    void update() override;
    virtual void getFrame() { frame = 0; }
    virtual void setStateIdle();
    virtual void setStateWait(int ms);
    virtual void setStateRespawn(int ms);

    float upVel = 0;
    float maxWalkSpeed = 0;
    float maxRunSpeed = 0;
    float speed = 0;
    int state = 0;
    int stateTimer = 0;       // ms of program time at which a timed state ends
    float width = 0;
    float distToPlayer = 0;
    float health = 0;
    float maxHealth = 0;
    bool isBadguy = false;
};
