#include "support/game_fixture.h"

#include <algorithm>

#include "app/constants.h"
#include "app/delta.h"
#include "app/fresh_game.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/embedded_files.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "world/room.h"

namespace {

// Decoding every picture and sound once per test binary keeps the suite fast; the headless
// backend keeps embedded files and loaded assets valid across backend resets.
void loadAssetsOnce() {
    static bool loaded = false;
    if (loaded) return;
    registerEmbeddedFiles();
    Sfx::Load();
    tGfx::Init();
    loaded = true;
}

}  // namespace

GameFixture::GameFixture() {
    headless::Use();
    SetWindowTitle("Quendravox");
    OpenWindow(Constants::SCREEN_WIDTH, Constants::SCREEN_HEIGHT, 0, 60, 0);
    SeedRandom(1);
    loadAssetsOnce();
    // Also a new music channel: channels belong to the backend they were made on. The shake
    // runs on the system clock, which starts again at 0 for every game.
    resetGameState();
    Delta::Start();
}

GameFixture::~GameFixture() {
    if (program) {
        program->list.Clear();
        program->listUi.Clear();
    }
    program.reset();
    input.reset();
}

void GameFixture::startInDrillpod() {
    program->room = tRoom::loadDrillpod();
    program->bot = tBattleBot::Create(388, 450, program->room, 0);
    program->list.AddLast(program->bot);
}

void GameFixture::enterRoom(const std::shared_ptr<tRoom>& room, float x, float y) {
    program->room = room;
    if (!program->bot) {
        program->bot = tBattleBot::Create(x, y, room, 0);
        program->list.AddLast(program->bot);
    }
    program->bot->currentRoom = room;
    program->bot->x = x;
    program->bot->y = y;
    // The robot's steps keep the fight camera's centre on it while no enemy is about.
    if (room->enemyCounter == 0) room->lastPlayerX = x;
}

void GameFixture::step(int64_t ms) {
    headless::AdvanceMs(ms);
    program->update();
}

void GameFixture::runFor(int64_t ms, int64_t stepMs) {
    for (int64_t elapsed = 0; elapsed < ms; elapsed += stepMs) step(std::min(stepMs, ms - elapsed));
}

void GameFixture::drawFrame() {
    ClearScreen();
    program->draw();
    PresentFrame(PresentSync::AT_ONCE);
}

void GameFixture::tap(int key) {
    press(key);
    step();
    release(key);
}

tBattleBot& GameFixture::bot() const { return *program->bot; }

std::shared_ptr<tDummy> GameFixture::spawnDroidAt(float x, float y) {
    auto droid = tDummy::Create(x, y, program->bot->currentRoom);
    program->list.AddLast(droid);
    return droid;
}
