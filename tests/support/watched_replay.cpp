#include "support/watched_replay.h"

#include <optional>

#include "app/globals.h"
#include "app/program.h"
#include "app/startup.h"
#include "platform/headless/headless.h"
#include "replay/replay_tape.h"
#include "support/scripted_game.h"
#include "support/world_watch.h"

WatchedReplay replayWatched(const Recording& recording) {
    useQuietHeadless();
    WatchedReplay result;
    WorldWatch watch;
    int64_t lastStep = 0;
    // The program object stands by the first scripted moment; from then on each pass of its
    // loop is looked at once, after the step it ran. The rebuild after a lost robot runs in
    // one pass of its own, with no step of play.
    headless::At(1, [&] {
        program->onPass = [&] {
            const int64_t step = tape::Now().step;
            if (step == lastStep || !result.finding.empty() || program->state == gamestates::PLAYER_DIED) return;
            lastStep = step;
            if (auto finding = watch.check(step, program->getTime())) result.finding = *finding;
        };
    });
    result.outcome = replayGame(recording, false, [&] { return startGameAt(recording.start); });
    if (program) program->onPass = nullptr;
    return result;
}
