// Drawing a character: the convention every kind follows, and the walk of the kinds that have one.

#include "actors/actor.h"
#include "app/globals.h"
#include "app/program.h"
#include "effects/health_bar.h"
#include "effects/shake.h"

namespace {
constexpr float kArtScale = 2.0f;          // the pixel art is drawn at twice its size
constexpr float kShadowAlpha = 0.75f;
}  // namespace

void tActor::drawCharacter(const ImagePtr& shadow, const ImagePtr& body, float bodyAlpha) {
    tObject::draw();
    const float sx = getX();
    const float sy = getY();
    SetDrawScale(kArtScale * facing, kArtScale);  // the art looks left
    if (shadow) {
        SetAlpha(kShadowAlpha);
        DrawImageFrame(shadow, sx, y - tShake::offsetY, 0);
    }
    SetAlpha(bodyAlpha);
    DrawImageFrame(body, sx, sy, static_cast<int>(frame));
    if (health > 0) tHealthBar::drawUnder(sx, sy, health, maxHealth);
    SetAlpha(1);
    SetDrawScale(1, 1);
}

void tActor::cycleWalkFrames(int frames, int frameMs) {
    if (state != States::WALKING) {
        frame = 0;
        return;
    }
    if (program->time <= animTimer) return;
    animTimer = static_cast<int>(program->time + frameMs);
    frame = static_cast<float>((static_cast<int>(frame) + 1) % frames);
}
