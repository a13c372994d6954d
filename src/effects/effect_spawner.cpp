#include "effects/effect_spawner.h"

#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "effects/explosion.h"

std::shared_ptr<tEffectSpawner> tEffectSpawner::Create(float x, float y, int effect, int count, int interval,
                                                       const std::shared_ptr<tRoom>& room, int spread,
                                                       int minAlt) {
    auto s = std::make_shared<tEffectSpawner>();
    s->x = x;
    s->y = y;
    s->effect = effect;
    s->count = count;
    s->interval = interval;
    s->currentRoom = room;
    s->spread = spread;
    s->minAlt = minAlt;
    return s;
}

void tEffectSpawner::update() {
    if (timerElapsed(timer, interval)) {
        count -= 1;
        const int ex = RandomInt(static_cast<int>(x - spread), static_cast<int>(x + spread));
        const int ea = RandomInt(minAlt, spread);
        program->list.AddLast(tExplosion::Create(static_cast<float>(ex), y, static_cast<float>(ea), currentRoom));
    }
    if (count < 1) program->list.Remove(shared_from_this());
}
