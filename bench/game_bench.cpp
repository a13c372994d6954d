// The game's logic and headless drawing on their own, without a window, timed on the real
// clock:
//   headless_frame_ms    one pass of the game (a logic step, then the frame drawn into the
//                        headless framebuffer and presented) in the Drillpod with the robot and
//                        fourteen droids, averaged over many passes
//   headless_sim_s       simulated seconds of autopilot games in 1 ms logic steps, nothing
//                        drawn or heard, one seed after another until SIMULATED-MINUTES have passed
//   headless_wall_s      real seconds those games took (their start-up not counted)
//   headless_x_realtime  the two divided: how many times faster than real time the game runs
//
// usage: game_bench [SIMULATED-MINUTES [FRAMES]]   (10 minutes and 600 frames unless given;
// 0 frames leaves the frame figure out, for profiling the logic alone)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "actors/object.h"
#include "app/constants.h"
#include "app/delta.h"
#include "app/fresh_game.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/embedded_files.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "autopilot/headless_run.h"
#include "input/input.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {

// A droid-sized sprite standing still.
struct StandingSprite : tObject {
    void draw() override {
        SetDrawScale(2.0f * facing, 2);
        SetAlpha(1);
        DrawImageFrame(tGfx::imgDroidIdle, getX(), getY(), 0);
        SetDrawScale(1, 1);
    }
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double HeadlessFrameMs(int frames) {
    headless::SetDrawingEnabled(true);
    headless::SetMsPerPoll(0);
    program = tProgram::Create();
    Delta::Start();
    program->room = tRoom::loadDrillpod();
    program->bot = tBattleBot::Create(388, 450, program->room, 0);
    program->list.AddLast(program->bot);
    for (int i = 0; i < 14; ++i) {
        auto sprite = std::make_shared<StandingSprite>();
        sprite->x = 150.0f + 36.0f * i;
        sprite->y = 450.0f + 10.0f * (i % 5);
        sprite->facing = i % 2 ? 1 : -1;
        sprite->currentRoom = program->room;
        program->list.AddLast(sprite);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        headless::AdvanceMs(16);
        program->update();
        ClearScreen();
        program->draw();
        PresentFrame(PresentSync::AT_ONCE);
    }
    return SecondsSince(start) * 1000.0 / frames;
}

// A fresh game on a fresh headless backend, as the program starts one; the pictures and
// sounds stay loaded.
void NewGame(int seed) {
    headless::Use();
    headless::SetSoundDecodingEnabled(false);  // nobody listens
    OpenWindow(Constants::SCREEN_WIDTH, Constants::SCREEN_HEIGHT, 0, 60, 0);
    SeedRandom(seed);
    resetGameState();
}

}  // namespace

int main(int argc, char** argv) {
    const double minutes = argc > 1 ? std::atof(argv[1]) : 10.0;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
    headless::Use();
    headless::SetSoundDecodingEnabled(false);  // nobody listens
    registerEmbeddedFiles();
    Sfx::Load();
    OpenWindow(Constants::SCREEN_WIDTH, Constants::SCREEN_HEIGHT, 0, 60, 0);
    SetBlend(Blend::ALPHA);
    SeedRandom(1);
    tGfx::Init();
    input = std::make_shared<tInput>();
    if (frames > 0) std::printf("headless_frame_ms %.4f\n", HeadlessFrameMs(frames));

    const int64_t wantedMs = static_cast<int64_t>(minutes * 60 * 1000);
    int64_t simulatedMs = 0;
    double wallSeconds = 0;
    for (int seed = 1; simulatedMs < wantedMs; ++seed) {
        NewGame(seed);
        autopilot::HeadlessRun run;
        run.stepMs = 1;
        run.limitMs = wantedMs - simulatedMs;
        const autopilot::RunReport report = autopilot::playHeadless(run);
        simulatedMs += std::max<int64_t>(report.totalMs, 1);
        wallSeconds += report.wallSeconds;
    }
    std::printf("headless_sim_s %.1f\nheadless_wall_s %.3f\nheadless_x_realtime %.0f\n", simulatedMs / 1000.0,
                wallSeconds, simulatedMs / 1000.0 / wallSeconds);
    return 0;
}
