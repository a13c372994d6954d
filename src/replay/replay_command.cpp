/*
 * Records a game into a file or plays one back, as the options ask, and turns the result into the
 * program's exit status. runReplayCommand picks replay when replayFrom is set and recording
 * otherwise. replayFile reads the whole recording before any backend is chosen, so an unreadable
 * file ends the program before a window opens. recordFile opens the output first and sends each
 * line to it through a write callback. The callback keeps the first errno it meets, so that after
 * play the program can say whether the file was never started or was left incomplete.
 */
#include "replay/replay_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/startup.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/system/exit_status.h"
#include "replay/replay_file.h"
#include "replay/replay_session.h"

namespace {

int replayFile(const ReplayOptions& options) {
    Recording recording;
    try {
        recording = readRecordingFile(options.replayFrom);
    } catch (const ReplayFileError& error) {
        std::fprintf(stderr, "Quendravox: %s\n", error.what());
        return ExitStatus::BAD_COMMAND_LINE;
    }
    if (options.headless) {
        headless::Use();
        headless::SetDrawingEnabled(false);
        headless::SetSoundDecodingEnabled(false);
    } else {
        UseSdlBackend();
    }
    // A headless replay runs unpaced, as fast as it goes; a window replay runs paced, in real
    // time. The game begins at the start point kept in the recording.
    const ReplayOutcome outcome =
        replayGame(recording, !options.headless, [&] { return startGameAt(recording.start); });
    // A failing game status wins over the replay's verdict, and no replay line is printed for it.
    if (outcome.gameStatus != ExitStatus::NORMAL) return outcome.gameStatus;  // the game said why
    const bool diverged = outcome.result == ReplayOutcome::Result::DIVERGED;
    std::fprintf(diverged ? stderr : stdout, "Quendravox: replay %s: %s\n", options.replayFrom.c_str(),
                 outcome.message.c_str());
    return diverged ? ExitStatus::REPLAY_DIVERGED : ExitStatus::NORMAL;
}

int recordFile(const ReplayOptions& options) {
    // The fclose deleter closes the file on any early return; the release further down hands the
    // close to a call whose result is checked.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(options.recordTo.c_str(), "wb"), std::fclose);
    if (!file) {
        std::fprintf(stderr, "Quendravox: cannot write the recording %s: %s\n", options.recordTo.c_str(),
                     std::strerror(errno));
        return ExitStatus::BAD_COMMAND_LINE;
    }
    UseSdlBackend();
    const int64_t seed = ClockMs();  // as the game seeds itself: every recording differs
    int failure = 0;                 // errno of the first write that failed
    // Each chunk is flushed as soon as it is written, so a crash loses only what was still
    // pending; failure keeps only the first errno, because later failures usually follow from it.
    auto write = [&](std::string_view lines) {
        const bool written =
            std::fwrite(lines.data(), 1, lines.size(), file.get()) == lines.size() && std::fflush(file.get()) == 0;
        if (!written && failure == 0) failure = errno;
    };
    // The header is written before play begins: a file that takes nothing (a full disk) is
    // found out before the player has played for nothing.
    bool played = false;
    // If the header's write already failed, the game is never started, and played stays false.
    const int status = recordGame(seed, write, [&] {
        if (failure != 0) return ExitStatus::BAD_COMMAND_LINE;
        played = true;
        return startGameAt(options.start);
    }, options.start);
    if (std::fclose(file.release()) != 0 && failure == 0) failure = errno;
    if (failure == 0) return status;
    // Nothing was played, so the file was never usable: this is reported like a file that cannot
    // be opened.
    if (!played) {
        std::fprintf(stderr, "Quendravox: cannot write the recording %s: %s\n", options.recordTo.c_str(),
                     std::strerror(failure));
        return ExitStatus::BAD_COMMAND_LINE;
    }
    std::fprintf(stderr, "Quendravox: the recording %s is incomplete: %s\n", options.recordTo.c_str(),
                 std::strerror(failure));
    // A game that ended normally but left an incomplete recording still exits with
    // BAD_COMMAND_LINE; the game's own failing status is passed through unchanged.
    return status == ExitStatus::NORMAL ? ExitStatus::BAD_COMMAND_LINE : status;
}

}  // namespace

int runReplayCommand(const ReplayOptions& options) {
    return options.replayFrom.empty() ? recordFile(options) : replayFile(options);
}
