// The six rooms of the game. Each loader builds its room afresh: pictures and size first,
// then the room's own fixtures, exits, triggers, fixed enemies and message, in that order.

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "effects/messenger.h"
#include "enemies/bottleboss.h"
#include "enemies/dummy.h"
#include "world/jump_controller.h"
#include "world/jump_pad.h"
#include "world/room.h"

namespace {

// The steps every room shares: a new room with its name and pictures, sized by its
// background (drawn at scale 2), the floor band starting at y 432, no enemies yet.
std::shared_ptr<tRoom> beginRoom(const char* name, ImagePtr background, ImagePtr foreground) {
    auto room = std::make_shared<tRoom>();
    room->name = name;
    room->img = std::move(background);
    room->imgForeground = std::move(foreground);
    room->width = 2 * room->img->width;
    room->height = 2 * room->img->height;
    room->yThreshold = 432.0f;
    room->enemyCounter = 0;
    // Where the first drawn frame would clamp the fight camera's centre, so that a room
    // entered with its enemy already there is seen the same way before that frame.
    room->lastPlayerX = static_cast<float>(Constants::SCREEN_WIDTH / 2);
    return room;
}

void setForbiddenRect(tRoom& room, std::size_t slot, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    room.unwalkableAreaX1.at(slot) = x1;
    room.unwalkableAreaY1.at(slot) = y1;
    room.unwalkableAreaX2.at(slot) = x2;
    room.unwalkableAreaY2.at(slot) = y2;
}

void setTrigger(tRoom& room, std::size_t slot, float x, int32_t level) {
    room.enemyTrigger.at(slot) = x;
    room.enemyTriggerLevel.at(slot) = level;
}

void addMessage(const char* text) { program->messages->addMessage(text); }

}  // namespace

std::shared_ptr<tRoom> tRoom::loadDrillpod() {
    auto room = beginRoom("Drillpod", tGfx::roomDrillpod(), tGfx::roomDrillpodForeground());
    room->roomObject[0] = tJumpPad::Create(264.0f, 484.0f, room);
    // The left rectangle starts at -1: an X1 of 0 would mark the slot empty.
    setForbiddenRect(*room, 0, -1, 430, 144, 602);
    setForbiddenRect(*room, 1, 651, 430, 802, 602);
    addMessage("Jump up from red jump pad to exit drillpod.");
    return room;
}

std::shared_ptr<tRoom> tRoom::loadGraveyard() {
    auto room = beginRoom("Graveyard", tGfx::roomGraveyard(), tGfx::roomGraveyardForeground());
    // The jump area lies along the hole's whole front edge, right below its forbidden
    // rectangle: wherever a walker is stopped by the hole, a jump takes it down.
    room->roomObject[0] = tJumpController::Create(202.0f, 487.0f, 382.0f, 44.0f);
    setForbiddenRect(*room, 0, 202, 418, 584, 487);
    setForbiddenRect(*room, 1, 576, 412, 810, 537);
    room->setExitRegion(0, 780, 430, 812, 602, Constants::ROOM_TECHTREE, 20, -1, Constants::DIR_RIGHT);
    addMessage("Jump near hole to re-enter drillpod.");
    return room;
}

std::shared_ptr<tRoom> tRoom::loadTechtree() {
    auto room = beginRoom("Technology Tree", tGfx::roomTechtree(), nullptr);
    room->setExitRegion(0, -2, 430, 20, 602, Constants::ROOM_GRAVEYARD, 760, 560, Constants::DIR_LEFT);
    room->setExitRegion(1, 780, 430, 802, 602, Constants::ROOM_WASTES, 20, -1, Constants::DIR_RIGHT);
    // The droid counts itself in, so the exits stay shut until it is destroyed.
    program->list.AddLast(tDummy::Create(390.0f, 475.0f, room));
    return room;
}

std::shared_ptr<tRoom> tRoom::loadWastes() {
    auto room = beginRoom("The Wastes", tGfx::roomWastes(), nullptr);
    room->setExitRegion(0, -1, 430, 20, 601, Constants::ROOM_TECHTREE, 710, -1, Constants::DIR_LEFT);
    room->setExitRegion(1, room->width - 20, 430, room->width + 2, 601, Constants::ROOM_CAVES, 30, -1,
                        Constants::DIR_RIGHT);
    setTrigger(*room, 0, 400.0f, 1);
    setTrigger(*room, 1, 1420.0f, 2);
    addMessage("Back + Forward + Punch = ELECTROBLAST");
    return room;
}

std::shared_ptr<tRoom> tRoom::loadCaves() {
    auto room = beginRoom("Caves", tGfx::roomCaves(), tGfx::roomCavesForeground());
    room->setExitRegion(0, -1, 430, 20, 601, Constants::ROOM_WASTES, 2734, -1, Constants::DIR_LEFT);
    room->setExitRegion(1, 1678, 430, 1690, 601, Constants::ROOM_MONOLITH, 30, -1, Constants::DIR_RIGHT);
    setTrigger(*room, 0, 400.0f, 3);
    return room;
}

std::shared_ptr<tRoom> tRoom::loadMonolith() {
    auto room = beginRoom("Monolith", tGfx::roomMonolith(), tGfx::roomMonolithForeground());
    // No exits: the boss is the only way on.
    program->list.AddLast(tBottleboss::Create(510.0f, 476.0f, room));
    addMessage("CAUTION! Kinetic absorber/redirector detected.");
    return room;
}
