#include "player/bot_blast.h"

#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "platform/platform.h"

namespace {
constexpr int kLifeMs = 800;
constexpr int kLightBlend = 4;
constexpr int kAlphaBlend = 3;
}  // namespace

std::shared_ptr<tBotBlast> tBotBlast::Create(float x, float y, int facing, std::shared_ptr<tRoom> room,
                                             const std::shared_ptr<tActor>& owner) {
    auto blast = std::make_shared<tBotBlast>();
    blast->x = x;
    blast->y = y;
    blast->facing = facing;
    blast->currentRoom = std::move(room);
    blast->lifespan = static_cast<float>(program->time + kLifeMs);
    blast->owner = owner;
    blast->xStart = x;
    return blast;
}

void tBotBlast::update() {
    x -= speed * Delta::Time() * facing;
    if (static_cast<float>(program->time) >= lifespan) program->list.Remove(shared_from_this());
}

void tBotBlast::draw() {
    SetAlpha(1);
    SetDrawScale(2.0f * facing, 2.0f);
    SetBlend(kLightBlend);
    DrawImageFrame(tGfx::imgBbBlastGlow, getX(), getY(), 0);
    SetBlend(kAlphaBlend);
    DrawImageFrame(tGfx::imgBbBlast, getX(), getY(), 0);
    SetDrawScale(1, 1);
}
