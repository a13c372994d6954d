#pragma once
// The autopilot playing the whole game headless, in virtual time: the title and intro, play
// with logic steps of a fixed length, and the ending. Nothing is drawn and nothing waits in
// real time, so a whole game takes seconds.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/start_point.h"

namespace autopilot {

struct HeadlessRun {
    StartPoint start;                        // where play begins
    int stepMs = 16;                         // ms of program time per logic step, 1 or more
    int64_t limitMs = 30 * 60 * 1000;        // play is given up after this long
    std::function<bool()> stopWhen;          // optional: ends play early when it holds
};

struct RunReport {
    bool completed = false;                  // the boss is destroyed and the ending was shown
    int64_t playMs = 0;                      // program time from the Drillpod to the end of play
    int64_t totalMs = 0;                     // program time from the title to the last key
    int robotsUsed = 0;                      // as the ending counts them
    double wallSeconds = 0;                  // real time the run took
    std::vector<std::string> rooms;          // every room in the order the robot entered it
    int enemiesDestroyed = 0;
};

// Plays the prepared game (headless backend, pictures and sounds loaded, `input` and
// `program` created, random numbers seeded) from the title screen on.
RunReport playHeadless(const HeadlessRun& run);

// Prints on `out` how the game of `run` went, its random numbers seeded from `seed`; returns
// the exit status it earns: NORMAL for a win, AUTOPILOT_LOST otherwise. `startUpSeconds`: real
// time the start-up took, counted into the wall time printed.
int printReport(const RunReport& report, const HeadlessRun& run, int seed, std::FILE* out, double startUpSeconds = 0);

// The whole program headless with the autopilot: start-up with random numbers seeded from
// `seed`, then playHeadless and printReport on stdout. Returns the exit status.
int runAutopilotHeadless(int seed, int stepMs, const StartPoint& start = StartPoint{});

}  // namespace autopilot
