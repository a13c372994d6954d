#pragma once
// Whole games of random play (support/random_player.h), recorded as they go and watched after
// every logic step (support/world_watch.h):
//   RandomPlay play;
//   play.seed = 7;  play.playMs = 10 * 60 * 1000;
//   RandomPlayReport report = playRandomly(play, [&](std::string_view lines) { text += lines; });
// The game is the program's own, from start-up through the title and intro: the recording
// replays with `quendravox --replay FILE --headless`. It ends at the first finding (one more
// step runs: the recording ends just after it), after `playMs` of play, or when the game is won
// (after the ending).

#include <cstdint>
#include <string>
#include <vector>

#include "replay/replay_session.h"

struct RandomPlay {
    int64_t seed = 1;                 // the game's random numbers and the player's
    int64_t playMs = 10 * 60 * 1000;  // of the game's clock, from the Drillpod on
};

struct RandomPlayReport {
    std::string finding;              // empty when everything held throughout
    int64_t playMs = 0;               // of the game's clock spent in play (the rebuilds included)
    int64_t steps = 0;                // logic steps of play
    bool won = false;                 // the boss was destroyed and the ending shown
    int robotsUsed = 0;
    std::vector<std::string> rooms;   // every room entered, in order
    int strayRooms = 0;               // at the last look (support/world_watch.h)
    int strayActors = 0;
    std::size_t mostWorldObjects = 0;
};

RandomPlayReport playRandomly(const RandomPlay& play, const ReplayOutput& out);
