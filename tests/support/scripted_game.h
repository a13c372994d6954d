#pragma once
// Whole games played by a script of key presses on the headless clock, recorded and replayed:
//   std::string text = recordScripted(firstFight(), 42);
//   ReplayOutcome o = replayText(text);

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "replay/replay_session.h"
#include "app/start_point.h"

struct KeyAt {
    int64_t ms;  // on the headless clock
    int key;
    bool down;
};

// Through the title, the intro and the systems check, down onto the jump pad and up into the
// Graveyard, right into the Technology Tree, and punches until its droid is destroyed (by
// about 14 s); Escape at 15.5 s.
std::vector<KeyAt> firstFight();

// A fresh headless backend that neither draws nor decodes sounds.
void useQuietHeadless();

// Plays `script` from start-up (20 ms of the headless clock a poll, and play polls once a
// pass, so a logic step takes 20 ms) while recording into `text`; `game` begins play at `start`.
void recordInto(std::string& text, const std::vector<KeyAt>& script, int64_t seed,
                const std::function<int()>& game, const StartPoint& start = StartPoint{});
std::string recordScripted(const std::vector<KeyAt>& script, int64_t seed, const StartPoint& start = StartPoint{});

ReplayOutcome replayText(const std::string& text, const std::string& name = "test.qvr");
