#pragma once
// One level of the game. (Minimal form: the world-and-actors work completes the loaders.)

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

class tObject;

class tRoom {
public:
    void update();
    static std::shared_ptr<tRoom> loadDrillpod();

    std::string name;
    int32_t width = 0;        // world px = 2 x the background's width
    int32_t height = 0;
    float xThreshold = 0;
    float yThreshold = 0;     // top of the floor band
    ImagePtr img;
    ImagePtr imgForeground;   // drawn over the actors; may be null
    int32_t enemyCounter = 0; // live enemies in this room
    float lastPlayerX = 0;    // the camera's centre while enemies live
    std::array<std::shared_ptr<tObject>, 4> roomObject{};
};
