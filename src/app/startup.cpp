#include "app/startup.h"

#include <cstdio>

#include "app/constants.h"
#include "app/fresh_game.h"
#include "app/globals.h"
#include "app/program.h"
#include "app/sequences.h"
#include "app/timing_log.h"
#include "assets/embedded_files.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "platform/platform.h"
#include "platform/system/exit_status.h"

namespace {

// Escape on the ending's screens passes them like any other key, but it was meant as "stop".
// Nothing takes the key events between the last pass of play and the next title, so they are
// all still queued here.
bool escapeHitSincePlay() {
    bool hit = false;
    while (TakeEvent() != 0)
        if (CurrentEvent().id == EventIds::KEY_DOWN && CurrentEvent().data == Keys::ESCAPE) hit = true;
    return hit;
}

// One game from its title to the end of its ending. True when it was won, its ending seen
// through, and nobody asked to stop meanwhile: then another game may follow.
bool playOneGame(const StartPoint& start, const std::function<void()>& beforeIntro, bool firstGame) {
    SeedRandom(ClockMs());
    resetGameState();
    if (beforeIntro) beforeIntro();
    if (timing::Active()) {
        program->onPass = [inner = program->onPass] {
            timing::PlayPass();
            if (inner) inner();
        };
    }

    // The game's pictures load behind the first title, not before it.
    const bool play = playIntro([firstGame] {
        timing::TitleShown();
        if (firstGame) tGfx::Init();
    });
    if (!play || QuitPending()) return false;
    program->run(start);
    if (gameCompleted != 1 || QuitPending()) return false;
    playEnding();
    return !QuitPending() && !escapeHitSincePlay();
}

}  // namespace

int runQuendravox(const StartPoint& start) {
    InstallStopSignals();
    UseSdlBackend();
    return startGameAt(start);
}

int startGame() { return startGameAt(StartPoint{}); }

int startGameAt(const StartPoint& start, const std::function<void()>& beforeIntro, Games games) {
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
        bool another = playOneGame(start, beforeIntro, true);
        while (another && games == Games::UNTIL_STOPPED) another = playOneGame(start, beforeIntro, false);
        return ExitStatus::NORMAL;
    } catch (const AssetError& error) {
        std::fprintf(stderr, "Quendravox: %s\n", error.what());
        return ExitStatus::BROKEN_ASSET;
    }
}
