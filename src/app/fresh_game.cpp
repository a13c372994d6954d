#include "app/fresh_game.h"

#include <memory>

#include "app/delta.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/sfx.h"
#include "effects/shake.h"
#include "input/input.h"
#include "platform/platform.h"
#include "world/exit_finder.h"

void resetGameState() {
    gameCompleted = 0;
    robotsUsed = 1;
    Delta::deltaTime = 0.0f;
    Delta::lastTime = 0;
    tShake::offsetX = tShake::offsetY = 0;
    tShake::interval = tShake::duration = tShake::magnitude = tShake::decay = tShake::endTime = 0;
    tShake::nextJolt = 0;
    tExitFinder::exitFinderTimer = 0;
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetDrawScale(1, 1);
    SetBlend(Blend::ALPHA);
    // The boss stops the music of the game before; the next one starts on a channel of its own.
    Sfx::musicChannel = AllocChannel();
    input = std::make_shared<tInput>();
    program = tProgram::Create();
}
