#include "app/startup.h"

#include <cstdio>

#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/sequences.h"
#include "app/timing_log.h"
#include "assets/embedded_files.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "input/input.h"
#include "platform/exit_status.h"
#include "platform/platform.h"

int runQuendravox(const StartPoint& start) {
    InstallStopSignals();
    UseSdlBackend();
    return startGameAt(start);
}

int startGame() { return startGameAt(StartPoint{}); }

int startGameAt(const StartPoint& start, const std::function<void()>& beforeIntro) {
    try {
        registerEmbeddedFiles();
        Sfx::Load();
        SetWindowTitle("Quendravox");
        const EmbeddedBytes icon = windowIconPng();
        SetWindowIcon(icon.bytes, icon.size);
        if (!OpenWindow(Constants::SCREEN_WIDTH, Constants::SCREEN_HEIGHT, 0, 60, 0)) {
            std::fprintf(stderr, "Quendravox: cannot open a window (no display available?)\n");
            return ExitStatus::NO_DISPLAY;
        }
        SetBlend(3);
        SeedRandom(ClockMs());
        input = std::make_shared<tInput>();
        program = tProgram::Create();
        if (beforeIntro) beforeIntro();
        if (timing::Active()) {
            program->onPass = [inner = program->onPass] {
                timing::PlayPass();
                if (inner) inner();
            };
        }

        // The game's pictures load behind the title, not before it.
        playIntro([] {
            timing::TitleShown();
            tGfx::Init();
        });
        if (QuitPending()) return ExitStatus::NORMAL;
        program->run(start);
        if (gameCompleted == 1 && !QuitPending()) playEnding();
        return ExitStatus::NORMAL;
    } catch (const AssetError& error) {
        std::fprintf(stderr, "Quendravox: %s\n", error.what());
        return ExitStatus::BROKEN_ASSET;
    }
}
