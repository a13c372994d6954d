#include "world/room.h"

#include "actors/object.h"
#include "assets/gfx.h"

void tRoom::update() {
    for (auto& object : roomObject)
        if (object) object->update();
}

std::shared_ptr<tRoom> tRoom::loadDrillpod() {
    auto room = std::make_shared<tRoom>();
    room->name = "Drillpod";
    room->img = tGfx::roomDrillpod();
    room->imgForeground = tGfx::roomDrillpodForeground();
    room->width = 2 * room->img->width;
    room->height = 2 * room->img->height;
    room->yThreshold = 432.0f;
    return room;
}
