#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/timing_log.h"
#include "autopilot/demo.h"
#include "autopilot/headless_run.h"
#include "options/command_line.h"
#include "platform/platform.h"
#include "platform/system/console.h"
#include "platform/system/exit_status.h"
#include "replay/replay_command.h"
#include "settings/player_settings.h"

int main(int argc, char** argv) {
    // First of all: a stop signal that comes while the program is still starting ends it as
    // one that comes later does, with status 0.
    InstallStopSignals();
    platform::UseStartingConsole();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine line = parseCommandLine(args);
    if (!line.error.empty()) {
        std::fprintf(stderr, "Quendravox: %s\n", line.error.c_str());
        if (line.showUsage) std::fputs(usageText().c_str(), stderr);
        return ExitStatus::BAD_COMMAND_LINE;
    }
    if (line.help) {
        std::fputs(usageText().c_str(), stdout);
        return ExitStatus::NORMAL;
    }
    if (line.version) {
        std::printf("%s\n", versionText().c_str());
        return ExitStatus::NORMAL;
    }
    UsePlayerSettings();  // the command line wins over the file for this run
    ChooseWindow(line.fullscreen, line.windowScale);
    if (line.unpaced) ChooseFramePacing(FramePacing::UNPACED);
    if (!line.recordTo.empty() || !line.replayFrom.empty())
        return runReplayCommand({line.recordTo, line.replayFrom, line.headless, line.start});
    if (line.autopilot) return autopilot::runAutopilotHeadless(line.seed, line.stepMs, line.start);
    // The log is opened before play, so that a file that cannot be written is said at once.
    if (!line.timingLog.empty() && !timing::Open(line.timingLog)) {
        std::fprintf(stderr, "Quendravox: cannot write the timing log %s: %s\n", line.timingLog.c_str(),
                     std::strerror(errno));
        return ExitStatus::BAD_COMMAND_LINE;
    }
    const int status = line.demo ? autopilot::runDemo(line.start, line.loop ? Games::UNTIL_STOPPED : Games::ONE)
                                 : runQuendravox(line.start);
    if (timing::Write()) return status;
    std::fprintf(stderr, "Quendravox: cannot write the timing log %s: %s\n", line.timingLog.c_str(), std::strerror(errno));
    return status == ExitStatus::NORMAL ? ExitStatus::BAD_COMMAND_LINE : status;
}
