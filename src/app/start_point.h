#pragma once
// Where play begins: a room and the robot's place in it. A new game starts in the Drillpod.

#include <cstdint>

#include "app/constants.h"

struct StartPoint {
    int32_t room = Constants::ROOM_DRILLPOD;
    float x = 388;  // world px
    float y = 450;

    bool operator==(const StartPoint&) const = default;
};
