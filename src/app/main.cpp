#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/replay_command.h"
#include "app/startup.h"
#include "autopilot/demo.h"
#include "autopilot/headless_run.h"
#include "platform/exit_status.h"
#include "platform/platform.h"

namespace {

bool recordsOrReplays(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& arg) { return arg == "--record" || arg == "--replay" || arg == "--headless"; });
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (recordsOrReplays(args)) {
        InstallStopSignals();
        return runReplayCommand(args);
    }
    const CommandLine line = parseCommandLine(args);
    if (!line.error.empty()) {
        std::fprintf(stderr, "Quendravox: %s\n", line.error.c_str());
        return ExitStatus::BAD_COMMAND_LINE;
    }
    if (line.autopilot) return autopilot::runAutopilotHeadless(line.seed, line.stepMs, line.start);
    if (line.demo) return autopilot::runDemo(line.start);
    return runQuendravox(line.start);
}
