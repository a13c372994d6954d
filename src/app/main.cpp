/*
 * Parses the command line and runs one mode. Errors, help and version print and return before
 * anything is set up. Otherwise the player's settings are read and the window is chosen. Then
 * recording, replaying or headless replay goes to the replay command, the autopilot runs headless,
 * or the game or its demo runs, with the timing log written at the end.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/replay_command.h"
#include "app/startup.h"
#include "app/timing_log.h"
#include "autopilot/demo.h"
#include "autopilot/headless_run.h"
#include "platform/console.h"
#include "platform/exit_status.h"
#include "platform/platform.h"

namespace {

// True when any argument calls for the replay command; that command's own parser then checks the
// combination.
bool recordsOrReplays(const std::vector<std::string>& args) {
    return std::any_of(args.begin(), args.end(),
                       [](const std::string& arg) { return arg == "--record" || arg == "--replay" || arg == "--headless"; });
}

// Record and replay take only their own options; the window's are chosen before.
std::vector<std::string> withoutWindowOptions(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fullscreen" || args[i].starts_with("--window-scale=")) continue;
        // The spaced form takes the next argument as its value, so both are dropped:
        // "--window-scale 3 --replay f" leaves "--replay f".
        if (args[i] == "--window-scale") {
            ++i;
            continue;
        }
        rest.push_back(args[i]);
    }
    return rest;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (recordsOrReplays(args)) {
        InstallStopSignals();
        return runReplayCommand(withoutWindowOptions(args));
    }
    // The autopilot returns before the timing log is opened.
    if (line.autopilot) return autopilot::runAutopilotHeadless(line.seed, line.stepMs, line.start);
    if (!line.timingLog.empty()) timing::Open(line.timingLog);
    const int status = line.demo ? autopilot::runDemo(line.start, line.loop ? Games::UNTIL_STOPPED : Games::ONE)
                                 : runQuendravox(line.start);
    if (!timing::Write()) std::fprintf(stderr, "Quendravox: cannot write the timing log %s\n", line.timingLog.c_str());
    return status;
}
