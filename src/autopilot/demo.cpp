#include "autopilot/demo.h"

#include <memory>
#include <optional>

#include "app/globals.h"
#include "app/program.h"
#include "autopilot/autopilot.h"
#include "autopilot/screens.h"
#include "platform/platform.h"

namespace autopilot {
namespace {

// The real loop's passes come as fast as the machine allows and unevenly; the autopilot plans
// as though each took this long, which keeps its timing on the safe side.
constexpr int kPlanningStepMs = 20;

}  // namespace

int runDemo(const StartPoint& start, Games games) {
    InstallStopSignals();
    UseSdlBackend();
    return startGameAt(start, autopilotAtTheKeys(kPlanningStepMs), games);
}

std::function<void()> autopilotAtTheKeys(int stepMs) {
    // Each game gets an autopilot of its own: the route and the fallen enemies of the game
    // before are no part of the next.
    auto pilot = std::make_shared<std::optional<Autopilot>>();
    return [pilot, stepMs] {
        pilot->emplace(stepMs);
        pressThroughIntro();
        program->onPass = [pilot] { (*pilot)->onPass(); };
    };
}

}  // namespace autopilot
