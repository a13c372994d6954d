#pragma once
// Recording a game and replaying one. The tape (replay/replay_tape.h) takes down
// and hands back the seed, the clock and the input; this adds the world's checksum every
// kChecksumInterval logic steps and at the end, and on replay stops at the first checksum
// that differs.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "replay/replay_file.h"

constexpr int64_t kChecksumInterval = 60;  // logic steps from one check to the next

// Where a recording's text goes, in whole lines. It is handed over at every check, every
// input event and the end, so that a game cut off by a crash loses little.
using ReplayOutput = std::function<void(std::string_view)>;

// Runs `game` (start-up to exit) while recording it; returns what the game returns. A game
// that throws leaves a recording without its end line. `game` is the whole program
// (startGame), which begins from a fresh game state (app/fresh_game.h): a recording and its
// replay begin alike even when one process runs both. `start`: where `game` begins play
// (startGameAt), kept in the recording so that its replay begins there too.
int recordGame(int64_t seed, const ReplayOutput& out, const std::function<int()>& game,
               const StartPoint& start = StartPoint{});

struct ReplayOutcome {
    enum class Result {
        AGREED,    // the game ran to the recording's end with every checksum the same
        CUT_OFF,   // the recording has no end line; all agreed as far as it goes
        DIVERGED,  // the game no longer follows the recording
        STOPPED,   // the one watching stopped the replay
    };
    Result result = Result::AGREED;
    int64_t step = 0;          // logic step where the replay ended, stopped or diverged
    int64_t checksAgreed = 0;  // the end's checksum included
    int gameStatus = 0;        // what the game returned, if it did
    std::string message;       // one line saying what happened
};

// Runs `game` on the recording's seed, clock and input; `game` begins play at the recording's
// start. `paced`: in real time, for a window.
ReplayOutcome replayGame(const Recording& recording, bool paced, const std::function<int()>& game);
