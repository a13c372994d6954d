#pragma once
// The player's robot. (Minimal form: the player work gives it its moves.)

#include <memory>

#include "actors/actor.h"

class tBattleBot : public tActor {
public:
    static std::shared_ptr<tBattleBot> Create(float x, float y, std::shared_ptr<tRoom> room, float alt);
    void setStateRespawn(int ms) override;
    void draw() override;
};
