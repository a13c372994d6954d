/*
 * Records or replays one run of the game around the tape. One Session, a function-local static,
 * holds the mode, the writer and the replay's checks; the step watcher and the record and replay
 * calls all share it. SessionGuard installs SessionSteps while the game runs and, however the run
 * ends, stops the tape and resets the Session. When recording, the header is sent first, the tape
 * writes entries through RecordingWriter, a checksum is added every kChecksumInterval steps, and
 * the end line is written after the game returns. When replaying, each check is compared at the
 * end of its step; the first mismatch throws Diverged, and judgeEnding compares the final place
 * and checksum.
 */
#include "replay/replay_session.h"

#include <cinttypes>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/step_watch.h"
#include "replay/replay_checksum.h"

namespace {

// Lines pile up here and go out together, at the moments a crash would cost the most.
class RecordingWriter : public tape::Sink {
public:
    // Keeps only a reference to the output, which must outlive the writer; recordGame's parameter
    // does.
    explicit RecordingWriter(const ReplayOutput& out) : out_(out) {}

    // Clock entries wait in pending_ and go out with the next entry of another kind, a check
    // included, or with an explicit flush.
    void Write(const tape::Entry& entry) override {
        pending_ += replayLine(entry);
        if (entry.kind != tape::Kind::CLOCK) flush();
    }
    // Only queues the text; the end line written after the game reaches the output through
    // FlushAtExit.
    void writeText(const std::string& text) { pending_ += text; }
    void flush() {
        if (pending_.empty()) return;
        out_(pending_);
        pending_.clear();
    }

private:
    const ReplayOutput& out_;
    std::string pending_;
};

struct Diverged : std::runtime_error {
    Diverged(int64_t step, const std::string& what) : std::runtime_error(what), step(step) {}
    int64_t step;
};

// nextCheck is the index of the first check not yet passed; agreed counts the checks that matched,
// plus the end.
struct Session {
    enum class Mode { OFF, RECORD, REPLAY } mode = Mode::OFF;
    RecordingWriter* writer = nullptr;
    std::vector<tape::Entry> checks;  // a replay's checks, in order of their steps
    std::size_t nextCheck = 0;
    int64_t agreed = 0;
};

Session& session() {
    static Session s;
    return s;
}


std::string hex(int64_t value) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016" PRIx64, static_cast<uint64_t>(value));
    return digits;
}

std::string place(tape::Position at) {
    return "step " + std::to_string(at.step) + ", poll " + std::to_string(at.poll);
}

// Checks for steps already passed are skipped first. With checks at steps 60 and 120, nextCheck at
// 0 and the game at step 120, it moves to index 1 and compares. The poll count is compared before
// the checksum is taken, so a difference in polls is reported as such.
void verifyCheck(Session& s, tape::Position now) {
    while (s.nextCheck < s.checks.size() && s.checks[s.nextCheck].at.step < now.step) ++s.nextCheck;
    if (s.nextCheck >= s.checks.size() || s.checks[s.nextCheck].at.step != now.step) return;
    const tape::Entry& check = s.checks[s.nextCheck++];
    if (check.at.poll != now.poll)
        throw Diverged(now.step, "diverged at step " + std::to_string(now.step) + ": the game polled " +
                                     std::to_string(now.poll) + " times in it, the recording " +
                                     std::to_string(check.at.poll));
    const int64_t sum = worldChecksum();
    if (sum != check.value)
        throw Diverged(now.step, "diverged at step " + std::to_string(now.step) + ": world checksum " + hex(sum) +
                                     ", the recording has " + hex(check.value));
    ++s.agreed;
}

// Reads agreed from the shared Session, so it must be called while the SessionGuard is alive;
// replayGame calls it inside the guard's scope.
ReplayOutcome outcome(ReplayOutcome::Result result, int64_t step, std::string message) {
    ReplayOutcome o;
    o.result = result;
    o.step = step;
    o.checksAgreed = session().agreed;
    o.message = std::move(message);
    return o;
}

ReplayOutcome judgeEnding(const Recording& recording, int gameStatus) {
    using Result = ReplayOutcome::Result;
    const tape::Position now = tape::Now();
    ReplayOutcome o;
    // A recording without an end line agrees wherever the game stops at or past its last line.
    // Otherwise the place must match exactly: a recording that ends at step 4211, poll 12, while
    // the game ends at step 4211, poll 9, has diverged.
    if (!recording.ended && now >= recording.end) {
        o = outcome(Result::CUT_OFF, now.step, "");
    } else if (now != recording.end) {
        o = outcome(Result::DIVERGED, now.step,
                    "diverged: the game ended at " + place(now) + ", the recording at " + place(recording.end));
    } else {
        const int64_t sum = worldChecksum();
        if (sum != recording.endCheck) {
            o = outcome(Result::DIVERGED, now.step,
                        "diverged at the end, step " + std::to_string(now.step) + ": world checksum " + hex(sum) +
                            ", the recording has " + hex(recording.endCheck));
        } else {
            ++session().agreed;
            o = outcome(Result::AGREED, now.step, "");
        }
    }
    o.gameStatus = gameStatus;
    return o;
}

// Follows the program's logic steps while a game is recorded or replayed.
class SessionSteps : public StepWatcher {
public:
    void stepBegins() override {
        if (session().mode != Session::Mode::OFF) tape::StepBegins();
    }

    // When recording, a check goes out at every step that is a multiple of kChecksumInterval, such
    // as 60 and 120; a CHECK entry is not a clock entry, so Write sends it at once.
    void stepEnds() override {
        Session& s = session();
        if (s.mode == Session::Mode::OFF) return;
        tape::StepEnds();
        const tape::Position now = tape::Now();
        if (s.mode == Session::Mode::RECORD) {
            if (now.step % kChecksumInterval == 0) s.writer->Write(tape::Entry{now, tape::Kind::CHECK, worldChecksum()});
        } else {
            verifyCheck(s, now);
        }
    }
};

// Follows the steps while the game runs, and ends the tape and the session however it left.
struct SessionGuard {
    SessionSteps steps;
    SessionGuard() { watchSteps(&steps); }
    ~SessionGuard() {
        watchSteps(nullptr);
        tape::Stop();
        session() = Session{};
    }
};

}  // namespace

// The header is written and flushed before the guard exists, so a failing output shows up before
// play. flushAtExit is declared before the guard, so it is destroyed after it: the last flush
// comes after the session ends, and even a game that throws sends its pending lines.
int recordGame(int64_t seed, const ReplayOutput& out, const std::function<int()>& game, const StartPoint& start) {
    RecordingWriter writer(out);
    writer.writeText(replayHeader(seed, ChosenFramePacing(), start));
    writer.flush();

    struct FlushAtExit {
        RecordingWriter& writer;
        ~FlushAtExit() { writer.flush(); }
    } flushAtExit{writer};
    SessionGuard guard;
    session().mode = Session::Mode::RECORD;
    session().writer = &writer;
    tape::Record(seed, writer);

    const int status = game();
    writer.writeText(replayEndLine(tape::Now(), worldChecksum()));
    return status;
}

// The checks are copied out in file order, which is also their step order, as verifyCheck needs.
// pacingAsRecorded is destroyed before the guard and restores the pacing that was chosen before
// the replay.
ReplayOutcome replayGame(const Recording& recording, bool paced, const std::function<int()>& game) {
    using Result = ReplayOutcome::Result;
    SessionGuard guard;
    Session& s = session();
    s.mode = Session::Mode::REPLAY;
    for (const tape::Entry& entry : recording.entries)
        if (entry.kind == tape::Kind::CHECK) s.checks.push_back(entry);

    // The game is played on the loop it was recorded on: paced play draws on every pass, and
    // drawing puts the world list in depth order, which the logic then follows.
    struct PacingAsRecorded {
        FramePacing before = ChosenFramePacing();
        ~PacingAsRecorded() { ChooseFramePacing(before); }
    } pacingAsRecorded;
    ChooseFramePacing(recording.pacing);

    ReplayOutcome o;
    try {
        tape::Replay(recording.seed, recording.entries, recording.end, paced);
        // judgeEnding runs inside the try while the guard is alive, so the agreed count it reads
        // is still this replay's.
        o = judgeEnding(recording, game());
    } catch (const Diverged& d) {
        o = outcome(Result::DIVERGED, d.step, d.what());
    } catch (const tape::Stopped& stop) {
        // Viewer stops become STOPPED and stalls become DIVERGED. In any other stop the game went
        // past the recording: if the recording had an end line, it diverged; if not, the recording
        // was cut off.
        if (stop.why == tape::Stopped::Why::VIEWER)
            o = outcome(Result::STOPPED, stop.at.step, "stopped at step " + std::to_string(stop.at.step));
        else if (stop.why == tape::Stopped::Why::STALLED)
            o = outcome(Result::DIVERGED, stop.at.step,
                        "diverged: at " + place(stop.at) + " the game still waits for what the recording never gives");
        else if (recording.ended)
            o = outcome(Result::DIVERGED, stop.at.step,
                        "diverged: the game went on past the recording's end at " + place(recording.end));
        else
            o = outcome(Result::CUT_OFF, stop.at.step, "");
    }
    // Diverged and stopped outcomes already carry their messages; only the agreed and cut-off
    // messages are built here.
    if (o.result == Result::AGREED)
        o.message = "agreed with the recording: " + std::to_string(o.step) + " logic steps, " +
                    std::to_string(o.checksAgreed) + " checksums";
    else if (o.result == Result::CUT_OFF)
        o.message = "the recording was cut off at " + place(recording.end) + " (no end line); all " +
                    std::to_string(o.checksAgreed) + " checksums up to there agreed";
    return o;
}
