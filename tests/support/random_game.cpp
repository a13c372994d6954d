#include "support/random_game.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "app/globals.h"
#include "app/program.h"
#include "app/startup.h"
#include "autopilot/screens.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "replay/replay_tape.h"
#include "support/random_player.h"
#include "support/world_watch.h"
#include "world/room.h"

namespace {

// The random player's part in each pass of the game loop.
class Driver {
public:
    Driver(const RandomPlay& play, RandomPlayReport& report) : play_(play), report_(report), player_(play.seed) {}

    void onPass() {
        if (ended_) return;
        if (!started_) {
            started_ = true;
            playStart_ = headless::NowMs();
        }
        // The rebuild after a lost robot runs its own fades inside one pass; there the clock
        // moves with every look at the system.
        if (program->state == gamestates::PLAYER_DIED) {
            headless::SetMsPerPoll(stepMs_);
            return;
        }
        headless::SetMsPerPoll(0);
        if (program->state == gamestates::COMPLETED) {
            player_.releaseAll();
            autopilot::pressThroughEnding();
            report_.won = true;
            return;
        }
        if (steps_ > 0) look();
        if (ended_) return;
        if (headless::NowMs() - playStart_ >= play_.playMs) {
            end();
            return;
        }
        stepMs_ = player_.nextStepMs();
        headless::AdvanceMs(stepMs_);
        player_.play(headless::NowMs());
        ++steps_;
    }

    void finish() {
        report_.playMs = headless::NowMs() - playStart_;
        report_.steps = steps_;
        report_.robotsUsed = robotsUsed;
        report_.strayRooms = watch_.strayRooms();
        report_.strayActors = watch_.strayActors();
    }

private:
    void look() {
        const std::string& room = program->bot->currentRoom->name;
        if (report_.rooms.empty() || lastRoom_ != program->bot->currentRoom.get()) report_.rooms.push_back(room);
        lastRoom_ = program->bot->currentRoom.get();
        report_.mostWorldObjects = std::max(report_.mostWorldObjects, static_cast<std::size_t>(program->list.Count()));
        if (auto finding = watch_.check(tape::Now().step, program->getTime())) {
            report_.finding = *finding;
            end();
        }
    }

    void end() {
        ended_ = true;
        player_.releaseAll();
        headless::RequestClose();
    }

    const RandomPlay& play_;
    RandomPlayReport& report_;
    RandomPlayer player_;
    WorldWatch watch_;
    const void* lastRoom_ = nullptr;
    bool started_ = false;
    bool ended_ = false;
    int64_t playStart_ = 0;
    int64_t steps_ = 0;
    int stepMs_ = 16;
};

}  // namespace

RandomPlayReport playRandomly(const RandomPlay& play, const ReplayOutput& out) {
    headless::Use();
    headless::SetDrawingEnabled(false);
    headless::SetSoundDecodingEnabled(false);
    headless::SetMsPerPoll(0);

    RandomPlayReport report;
    Driver driver(play, report);
    // Start-up runs at clock 0; the first look at the keyboard on the title screen lets the
    // clock run on to the first scripted moment. By then the program object stands, and the
    // random player takes over each pass of its loop.
    headless::At(1, [&driver] { program->onPass = [&driver] { driver.onPass(); }; });
    autopilot::pressThroughIntro();
    try {
        recordGame(play.seed, out, [] { return startGame(); });
    } catch (const std::exception& e) {
        report.finding = std::string("the game stopped: ") + e.what();
    }
    if (program) program->onPass = nullptr;
    driver.finish();
    headless::SetMsPerPoll(0);
    return report;
}
