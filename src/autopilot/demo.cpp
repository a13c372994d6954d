#include "autopilot/demo.h"

#include "app/globals.h"
#include "app/program.h"
#include "app/startup.h"
#include "autopilot/autopilot.h"
#include "autopilot/screens.h"
#include "platform/platform.h"

namespace autopilot {
namespace {

// The real loop's passes come as fast as the machine allows and unevenly; the autopilot plans
// as though each took this long, which keeps its timing on the safe side.
constexpr int kPlanningStepMs = 20;

}  // namespace

int runDemo(const StartPoint& start) {
    InstallStopSignals();
    UseSdlBackend();
    Autopilot pilot(kPlanningStepMs);
    return startGameAt(start, [&pilot] {
        pressThroughIntro();
        program->onPass = [&pilot] { pilot.onPass(); };
    });
}

}  // namespace autopilot
