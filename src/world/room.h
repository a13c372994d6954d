#pragma once
// One level of the game: its pictures, its size, the floor band, up to four exits, enemy
// triggers, forbidden rectangles and room objects. The six rooms are built in code by the
// loaders below, afresh on every entry.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

class tObject;

class tRoom {
public:
    // A new room is empty: no name, size 0, no pictures, every slot of every array 0 (null
    // for the room objects), no enemies.

    // per frame: the room objects (jump pad, jump controller), slot 0 to 3
    void update();

    // building
    void setExitRegion(int32_t index, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                       int32_t destination, int32_t destX, int32_t destY, int32_t direction);

    // The loader of a room id (Constants::ROOM_...), or null for any other id.
    static std::shared_ptr<tRoom> loadRoom(int32_t id);
    static std::shared_ptr<tRoom> loadDrillpod();
    static std::shared_ptr<tRoom> loadGraveyard();
    static std::shared_ptr<tRoom> loadTechtree();
    static std::shared_ptr<tRoom> loadWastes();
    static std::shared_ptr<tRoom> loadCaves();
    static std::shared_ptr<tRoom> loadMonolith();

    using Slots = std::array<int32_t, 4>;

    // identity and size
    std::string name;           // the player's jump states look for "Drillpod" and "Graveyard"
    int32_t width = 0;          // world px = 2 x the background's width
    int32_t height = 0;         // world px = 2 x the background's height; y stays below it
    float xThreshold = 0;       // never set by any room
    float yThreshold = 0;       // px: the smallest y an actor may walk up to
    ImagePtr img;               // background, drawn at scale 2
    ImagePtr imgForeground;     // drawn over the world objects; null = none

    // exits: a slot is in use when any of its four edges is non-zero
    Slots exitRegionX1{};       // world px
    Slots exitRegionX2{};
    Slots exitRegionY1{};
    Slots exitRegionY2{};
    Slots destination{};        // room id the exit leads to
    Slots destX{};              // x on arrival
    Slots destY{};              // y on arrival; -1 keeps the walker's y

    // enemy waves
    std::array<float, 4> enemyTrigger{};  // world x of each trigger; 0 = none or fired
    Slots enemyTriggerLevel{};            // threat level 1 to 3 of the trigger in the same slot
    Slots enemyTriggerBackup{};           // enemy kinds still to come as reinforcements; 0 = none
    int32_t enemyCounter = 0;             // live enemies in this room
    float lastPlayerX = 0;                // world x the camera centres on while enemies live

    Slots exitDirection{};      // DIR_LEFT or DIR_RIGHT: the side the exit lies on

    // forbidden rectangles: a slot is in use when its X1 is non-zero (rooms use -1 for the left edge)
    Slots unwalkableAreaX1{};   // world px
    Slots unwalkableAreaY1{};
    Slots unwalkableAreaX2{};
    Slots unwalkableAreaY2{};

    // invisible logic objects only this room updates; never in the world list, never drawn
    std::array<std::shared_ptr<tObject>, 4> roomObject{};
};
