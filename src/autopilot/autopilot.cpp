/*
 * Drives the robot on each pass. Once the game is won it presses through the ending once, and
 * outside normal play it lets go of every key. Otherwise it walks the route while no enemy is near
 * and fights when one is.
 */
#include "autopilot/autopilot.h"

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "autopilot/screens.h"
#include "autopilot/world_view.h"
#include "player/battlebot.h"

namespace autopilot {

// The set is keyed by owner through weak pointers, so each dead enemy is counted once, however
// many passes it stays in the list.
void Autopilot::countTheFallen() {
    for (ObjectPtr entry : program->list) {
        auto actor = objectAs<tActor>(entry);
        if (actor && actor->isBadguy && actor->state == States::DEAD) destroyed_.insert(actor);
    }
}

void Autopilot::onPass() {
    if (program->state == gamestates::COMPLETED) {
        if (!endingPressed_) {
            keys_.releaseAll();
            pressThroughEnding();
            endingPressed_ = true;
        }
        return;
    }
    if (program->state != gamestates::NORMAL || !program->bot) {
        keys_.releaseAll();  // the rebuild takes no keys
        return;
    }
    const tBattleBot& bot = *program->bot;
    const int64_t now = program->getTime();
    route_.note(bot);
    countTheFallen();
    const std::vector<Foe> foes = foesAround(bot);
    const KeyWish wish = foes.empty() ? route_.travel(bot) : fighter_.fight(bot, foes, now, keys_.isDown(Keys::Z));
    keys_.apply(wish, now);
}

}  // namespace autopilot
