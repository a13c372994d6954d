/*
 * Runs the game headless with the autopilot and reports how it went. runAutopilotHeadless prepares
 * the backend and assets. playHeadless drives the title, play and ending under a virtual clock
 * that the onPass hook advances, and printReport turns the RunReport into text and an exit status.
 */
#include "autopilot/headless_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/sequences.h"
#include "assets/embedded_files.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "autopilot/autopilot.h"
#include "autopilot/screens.h"
#include "input/input.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/system/exit_status.h"
#include "platform/system/stop_signals.h"

namespace autopilot {

RunReport playHeadless(const HeadlessRun& run) {
    const auto wallStart = std::chrono::steady_clock::now();
    // A step of 0 or less is raised to 1, so virtual time moves forward with each pass of normal
    // play.
    const int stepMs = std::max(1, run.stepMs);
    headless::SetDrawingEnabled(false);
    // With drawing off and no time per poll, the title and intro run on program time alone. The
    // hook below changes the poll rate once play starts.
    headless::SetMsPerPoll(0);
    RunReport report;
    const int64_t start = headless::NowMs();

    pressThroughIntro();
    playIntro();

    Autopilot pilot(stepMs);
    const int64_t playStart = headless::NowMs();
    // The hook captures the local pilot by reference. It is cleared right after run returns,
    // before pilot goes out of scope.
    program->onPass = [&] {
        // Each pass of play is one step of virtual time. The rebuild after a lost robot runs
        // its own fades inside one pass; there the clock moves with every look at the system.
        if (program->state == gamestates::PLAYER_DIED) {
            headless::SetMsPerPoll(stepMs);
        } else {
            headless::SetMsPerPoll(0);
            if (program->state == gamestates::NORMAL) headless::AdvanceMs(stepMs);
        }
        pilot.onPass();
        // Both the time limit and stopWhen only request that the window close, instead of leaving
        // the loop from inside the hook.
        const bool overTime = headless::NowMs() - playStart > run.limitMs;
        if (overTime || (run.stopWhen && run.stopWhen())) headless::RequestClose();
    };
    program->run(run.start);
    program->onPass = nullptr;
    headless::SetMsPerPoll(0);
    report.playMs = headless::NowMs() - playStart;

    // The ending plays only when the game was won and no quit is pending. A run counts as
    // completed only if the ending also finishes without a quit.
    if (gameCompleted == 1 && !QuitPending()) {
        playEnding();
        report.completed = !QuitPending();
    }
    report.totalMs = headless::NowMs() - start;
    report.robotsUsed = robotsUsed;
    report.rooms = pilot.roomsEntered();
    report.enemiesDestroyed = pilot.enemiesDestroyed();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

int printReport(const RunReport& report, const HeadlessRun& run, int seed, std::FILE* out, double startUpSeconds) {
    std::fprintf(out, "autopilot: seed %d, steps of %d ms: %s\n", seed, std::max(1, run.stepMs),
                 report.completed ? "the game is won" : "the game was NOT won");
    std::fprintf(out, "  simulated time: %.1f s of play, %.1f s with the title, intro and ending\n",
                 report.playMs / 1000.0, report.totalMs / 1000.0);
    std::fprintf(out, "  robots used: %d\n", report.robotsUsed);
    std::fprintf(out, "  enemies destroyed: %d\n", report.enemiesDestroyed);
    std::fprintf(out, "  wall time: %.2f s\n", startUpSeconds + report.wallSeconds);
    std::fflush(out);
    // Any run that is not completed, including one cut off by the time limit, earns
    // AUTOPILOT_LOST.
    return report.completed ? ExitStatus::NORMAL : ExitStatus::AUTOPILOT_LOST;
}

int runAutopilotHeadless(int seed, int stepMs, const StartPoint& start) {
    const auto wallStart = std::chrono::steady_clock::now();
    headless::Use();
    headless::SetSoundDecodingEnabled(false);  // nothing is drawn or heard, only played
    // An AssetError anywhere in start-up ends the run with BROKEN_ASSET before any play.
    try {
        registerEmbeddedFiles();
        Sfx::Load();
        SetWindowTitle("Quendravox");
        OpenWindow(Constants::SCREEN_WIDTH, Constants::SCREEN_HEIGHT, 0, 60, 0);
        SetBlend(Blend::ALPHA);
        SeedRandom(seed);
        tGfx::Init();
    } catch (const AssetError& error) {
        std::fprintf(stderr, "Quendravox: %s\n", error.what());
        return ExitStatus::BROKEN_ASSET;
    }
    // input and program are created after the assets, because playHeadless expects both to be
    // ready.
    input = std::make_shared<tInput>();
    program = tProgram::Create();

    HeadlessRun run;
    run.start = start;
    run.stepMs = stepMs;
    const double startUp = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const int status = printReport(playHeadless(run), run, seed, stdout, startUp);
    // A stop request turns a lost game into a normal exit, so an interrupted run is not reported
    // as a defeat.
    return platform::StopRequested() ? ExitStatus::NORMAL : status;  // stopped, as any run may be
}

}  // namespace autopilot
