/*
 * Handles the record and replay options. It parses them into ReplayOptions, then does one of three
 * things: reads a recording and replays it, windowed or headless, reporting whether the run
 * diverged; records a fresh game to a file; or plays normally. Option errors and unreadable or
 * unwritable files are reported on stderr and mostly map to the bad-command-line exit status.
 */
#include "app/replay_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/replay_file.h"
#include "app/replay_session.h"
#include "app/startup.h"
#include "platform/exit_status.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

constexpr const char* kUsage = "usage: quendravox [--record FILE | --replay FILE [--headless]]";

void takeFileName(const std::vector<std::string>& args, std::size_t& i, std::string& into) {
    const std::string& option = args[i];
    if (!into.empty()) throw CommandLineError(option + " is given twice");
    // The file name must be the next argument, non-empty and not itself an option, so "--record
    // --headless" is refused; i is then moved past the name.
    if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--"))
        throw CommandLineError(option + " needs a file name");
    into = args[++i];
}

int replayFile(const ReplayOptions& options) {
    Recording recording;
    try {
        recording = readRecordingFile(options.replayFrom);
    } catch (const ReplayFileError& error) {
        std::fprintf(stderr, "Quendravox: %s\n", error.what());
        return ExitStatus::BAD_COMMAND_LINE;
    }
    if (options.headless) {
        // Headless replay turns off both drawing and sound decoding.
        headless::Use();
        headless::SetDrawingEnabled(false);
        headless::SetSoundDecodingEnabled(false);
    } else {
        UseSdlBackend();
    }
    const ReplayOutcome outcome = replayGame(recording, !options.headless, [] { return startGame(); });
    if (outcome.gameStatus != ExitStatus::NORMAL) return outcome.gameStatus;  // the game said why
    const bool diverged = outcome.result == ReplayOutcome::Result::DIVERGED;
    std::fprintf(diverged ? stderr : stdout, "Quendravox: replay %s: %s\n", options.replayFrom.c_str(),
                 outcome.message.c_str());
    // A divergence is printed on stderr and gives its own exit status; a match prints on stdout
    // and exits normally.
    return diverged ? ExitStatus::REPLAY_DIVERGED : ExitStatus::NORMAL;
}

int recordFile(const ReplayOptions& options) {
    // The deleter closes the file with fclose on every early return.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(options.recordTo.c_str(), "wb"), std::fclose);
    if (!file) {
        std::fprintf(stderr, "Quendravox: cannot write the recording %s: %s\n", options.recordTo.c_str(),
                     std::strerror(errno));
        return ExitStatus::BAD_COMMAND_LINE;
    }
    UseSdlBackend();
    const int64_t seed = ClockMs();  // as the game seeds itself: every recording differs
    bool written = true;
    const int status = recordGame(seed,
                                  [&](std::string_view lines) {
                                      // Once a write or flush fails, written stays false for the
                                      // rest of the recording, since it is and-ed with its old
                                      // value.
                                      written = std::fwrite(lines.data(), 1, lines.size(), file.get()) == lines.size() &&
                                                std::fflush(file.get()) == 0 && written;
                                  },
                                  [] { return startGame(); });
    // release hands the file to an explicit fclose so that its result counts; the deleter then has
    // nothing left to close.
    written = std::fclose(file.release()) == 0 && written;
    if (!written) {
        std::fprintf(stderr, "Quendravox: the recording %s is incomplete: %s\n", options.recordTo.c_str(),
                     std::strerror(errno));
        // A game that already failed keeps its own status; only a normal end becomes the
        // bad-command-line status.
        return status == ExitStatus::NORMAL ? ExitStatus::BAD_COMMAND_LINE : status;
    }
    return status;
}

}  // namespace

ReplayOptions parseReplayOptions(const std::vector<std::string>& args) {
    ReplayOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--record") takeFileName(args, i, options.recordTo);
        else if (args[i] == "--replay") takeFileName(args, i, options.replayFrom);
        else if (args[i] == "--headless") options.headless = true;
        else throw CommandLineError("unknown option \"" + args[i] + "\"");
    }
    if (!options.recordTo.empty() && !options.replayFrom.empty())
        throw CommandLineError("--record and --replay do not go together");
    if (options.headless && options.replayFrom.empty()) throw CommandLineError("--headless goes with --replay FILE");
    return options;
}

int runReplayCommand(const std::vector<std::string>& args) {
    ReplayOptions options;
    try {
        options = parseReplayOptions(args);
    } catch (const CommandLineError& error) {
        std::fprintf(stderr, "Quendravox: %s (%s)\n", error.what(), kUsage);
        return ExitStatus::BAD_COMMAND_LINE;
    }
    if (!options.replayFrom.empty()) return replayFile(options);
    if (!options.recordTo.empty()) return recordFile(options);
    // With none of the three options, the game runs as usual.
    return runQuendravox();
}
