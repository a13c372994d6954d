/*
 * Runs a room's logic objects, fills exit slots and turns a room id into a freshly built room.
 * setExitRegion writes one index across all eight exit arrays. Because .at checks the index first,
 * an index outside 0 to 3, or a negative one cast to a huge size, throws std::out_of_range before
 * any array is written.
 */
#include "world/room.h"

#include "actors/object.h"
#include "app/constants.h"

void tRoom::update() {
    // Empty slots are skipped, so a room may fill any of the four slots, or none.
    for (auto& object : roomObject)
        if (object) object->update();
}

void tRoom::setExitRegion(int32_t index, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          int32_t destinationRoom, int32_t arrivalX, int32_t arrivalY,
                          int32_t direction) {
    const auto i = static_cast<std::size_t>(index);
    exitRegionX1.at(i) = x1;
    exitRegionY1.at(i) = y1;
    exitRegionX2.at(i) = x2;
    exitRegionY2.at(i) = y2;
    destination.at(i) = destinationRoom;
    destX.at(i) = arrivalX;
    destY.at(i) = arrivalY;
    exitDirection.at(i) = direction;
}

std::shared_ptr<tRoom> tRoom::loadRoom(int32_t id) {
    switch (id) {
        case Constants::ROOM_DRILLPOD: return loadDrillpod();
        case Constants::ROOM_GRAVEYARD: return loadGraveyard();
        case Constants::ROOM_TECHTREE: return loadTechtree();
        case Constants::ROOM_WASTES: return loadWastes();
        case Constants::ROOM_CAVES: return loadCaves();
        case Constants::ROOM_MONOLITH: return loadMonolith();
        // An unknown id builds nothing; callers must check for null.
        default: return nullptr;
    }
}
