// Measures the game itself on the real window: time from process start to the first presented
// frame (the title screen), drawn frames and logic steps per second in the frame loop with two
// full-screen layers and fifteen sprites, and peak memory. Prints one "name value" per line.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "actors/object.h"
#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "assets/embedded_files.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "bench/process_clock.h"
#include "input/input.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {

// A droid-sized sprite standing still, so the frame holds as many sprites as the baseline.
struct StandingSprite : tObject {
    void draw() override {
        SetDrawScale(2.0f * facing, 2);
        SetAlpha(1);
        DrawImageFrame(tGfx::imgDroidIdle, getX(), getY(), 0);
        SetDrawScale(1, 1);
    }
};

}  // namespace

int main() {
    UseSdlBackend();
    registerEmbeddedFiles();
    Sfx::Load();
    SetWindowTitle("Quendravox");
    if (!OpenWindow(Constants::SCREEN_WIDTH, Constants::SCREEN_HEIGHT, 0, 60, 0)) {
        std::fprintf(stderr, "game_bench: cannot open a window\n");
        return 1;
    }
    SetBlend(3);
    tGfx::Init();
    ImagePtr title = LoadImageFile("incbin::Gfx\\Intro\\titleScreen.png", 0);
    ClearScreen();
    SetDrawScale(2, 2);
    DrawImageFrame(title, 0, 0, 0);
    PresentFrame(0);
    std::printf("first_frame_ms %.1f\n", msSinceProcessStart());

    input = std::make_shared<tInput>();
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

    const int64_t seconds = 5;
    long steps = 0, frames = 0;
    const int64_t start = ClockMs();
    while (ClockMs() - start < seconds * 1000) {
        program->update();
        ++steps;
        if (timerElapsed(program->flipTimer, 2)) {
            ClearScreen();
            program->draw();
            PresentFrame(0);
            ++frames;
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("frames_per_second %.1f\n", frames / double(seconds));
    std::printf("steps_per_second %.1f\n", steps / double(seconds));
    std::printf("peak_memory_mb %.1f\n", usage.ru_maxrss / 1024.0);
    return 0;
}
