#pragma once
// A recording replayed headless and quiet, with the world looked at after every logic step of
// play as random play looks at it (support/world_watch.h):
//   WatchedReplay r = replayWatched(readRecordingFile(path));
//   r.outcome: how the replay went; r.finding: the first thing found wrong, empty if none.

#include <string>

#include "replay/replay_session.h"

struct WatchedReplay {
    ReplayOutcome outcome;
    std::string finding;
};

WatchedReplay replayWatched(const Recording& recording);
