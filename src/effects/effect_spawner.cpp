/*
 * Creates an explosion chain object. On each update it spawns explosions into the world list until
 * the chain's count runs out.
 */
#include "effects/effect_spawner.h"

#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "effects/explosion.h"

std::shared_ptr<tEffectSpawner> tEffectSpawner::Create(float x, float y, int effect, const ExplosionChain& chain,
                                                       const std::shared_ptr<tRoom>& room) {
    auto s = makeObjectAt<tEffectSpawner>(x, y, room);
    s->effect = effect;
    s->chain = chain;
    return s;
}

void tEffectSpawner::update() {
    if (timerElapsed(timer, chain.interval)) {
        chain.count -= 1;
        const int ex = RandomInt(static_cast<int>(x - chain.spread), static_cast<int>(x + chain.spread));
        // Each explosion lands within spread px of x, at an altitude between minAlt and spread.
        const int ea = RandomInt(chain.minAlt, chain.spread);
        program->list.AddLast(tExplosion::Create(static_cast<float>(ex), y, static_cast<float>(ea), currentRoom));
    }
    // This check comes after spawning, so a chain with a count of 1 sets off one explosion and is
    // removed on that same update.
    if (chain.count < 1) program->list.Remove(shared_from_this());
}
