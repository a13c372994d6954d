/*
 * Stands between the game and the platform so that a run can be recorded and played back. One Deck
 * watches the active backend's input, and the DeckHooks that Record and Replay install route the
 * game's polls, sleeps, clock readings and seed request through it. Recording journals each
 * admitted event and writes it to the sink at the next poll, after a CLOCK entry if the reading
 * changed. Replaying holds live input back and, at each step start and poll, feeds in the entries
 * whose place has come, pacing CLOCK entries to real time when asked. Stop resets the deck and
 * removes the hooks.
 */
#include "replay/replay_tape.h"

#include <algorithm>
#include <utility>

#include "platform/backend.h"
#include "platform/replay_tape_hooks.h"
#include "platform/system/stop_signals.h"

namespace tape {
namespace {

enum class Mode { OFF, RECORD, REPLAY };

Kind KindOf(platform::Fed what) {
    switch (what) {
    case platform::Fed::KEY_DOWN: return Kind::KEY_DOWN;
    case platform::Fed::KEY_REPEAT: return Kind::KEY_REPEAT;
    case platform::Fed::KEY_UP: return Kind::KEY_UP;
    case platform::Fed::CHAR: return Kind::CHAR;
    case platform::Fed::FOCUS_LOST: return Kind::FOCUS_LOST;
    case platform::Fed::CLOSE: break;
    }
    return Kind::CLOSE;
}

std::string Describe(Position at) { return "step " + std::to_string(at.step) + ", poll " + std::to_string(at.poll); }

class Deck : public platform::InputWatcher {
public:
    // Recording lets every event through and journals it. Replay lets through only what Apply
    // feeds while feeding_ is set, holding the live rest back. With the tape off, everything
    // passes.
    bool Admit(platform::Fed what, int data) override {
        if (mode_ == Mode::RECORD) {
            journal_.push_back({what, data});
            return true;
        }
        if (mode_ != Mode::REPLAY || feeding_) return true;
        // The game sees only the tape; the one watching may still end the show.
        if (what == platform::Fed::CLOSE || (what == platform::Fed::KEY_DOWN && data == Keys::ESCAPE))
            viewerStopped_ = true;
        return false;
    }

    void Record(int64_t seed, Sink& sink) {
        Stop();
        auto& backend = platform::ActiveBackend();
        Begin(Mode::RECORD, seed, backend);
        sink_ = &sink;
        clock_ = backend.ClockMs();
    }

    // CHECK entries are dropped, so only clock readings and input are ever applied.
    void Replay(int64_t seed, std::vector<Entry> entries, Position end, bool paced) {
        Stop();
        auto& backend = platform::ActiveBackend();
        Begin(Mode::REPLAY, seed, backend);
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const Entry& e) { return e.kind == Kind::CHECK; }),
                      entries.end());
        entries_ = std::move(entries);
        end_ = end;
        paced_ = paced;
        Advance(backend);  // whatever the recording knew before the first poll
    }

    void Stop() {
        // Only the input of the backend active now is unwatched; the assignment then returns every
        // field to its default, mode OFF included.
        if (watched_ && watched_ == &platform::ActiveBackend().Input()) watched_->Watch(nullptr);
        *this = Deck{};
    }

    Mode mode() const { return mode_; }
    Position now() const { return now_; }

    void StepBegins() {
        if (mode_ == Mode::OFF) return;
        auto& backend = platform::ActiveBackend();
        now_ = Position{now_.step + 1, 0};
        inStep_ = true;
        if (mode_ == Mode::RECORD) clock_ = backend.ClockMs();
        else Advance(backend);
    }

    void StepEnds() { inStep_ = false; }

    void Poll(platform::Backend& backend, bool afterSleep) {
        if (mode_ == Mode::OFF) {
            backend.PumpEvents();
            return;
        }
        WatchInputOf(backend);
        backend.PumpEvents();
        ++now_.poll;
        // A stop signal is acted on once: a recording asks the game to close, and a replay ends at
        // this poll in StopIfViewerAsked.
        if (platform::StopRequested() && !stopSeen_) {
            stopSeen_ = true;
            if (mode_ == Mode::RECORD) backend.Input().RequestClose();
            else viewerStopped_ = true;
        }
        if (mode_ == Mode::RECORD) {
            // Within a step the clock keeps the reading taken when the step began, unless the game
            // slept; between steps it follows each poll.
            if (!inStep_ || afterSleep) clock_ = backend.ClockMs();
            if (journal_.empty()) return;
            WriteClockIfChanged();  // so that a paced replay hands each key over on time
            for (const auto& happening : journal_)
                sink_->Write(Entry{now_, KindOf(happening.what), happening.data});
            journal_.clear();
        } else {
            StopIfViewerAsked();
            Advance(backend);
        }
    }

    // A reading the game takes while recording goes onto the tape first, so the replay has the
    // same value at the same place.
    int64_t Clock(platform::Backend& backend) {
        if (mode_ == Mode::OFF) return backend.ClockMs();
        if (mode_ == Mode::RECORD) WriteClockIfChanged();
        return clock_;
    }

    int64_t Seed(int64_t asked) const { return mode_ == Mode::OFF ? asked : seed_; }

private:
    struct Happening {
        platform::Fed what;
        int data;
    };

    void Begin(Mode mode, int64_t seed, platform::Backend& backend) {
        mode_ = mode;
        seed_ = seed;
        WatchInputOf(backend);
    }

    void WatchInputOf(platform::Backend& backend) {
        platform::InputState* input = &backend.Input();
        if (input == watched_) return;
        input->Watch(this);
        watched_ = input;
    }

    void WriteClockIfChanged() {
        // Only the first reading, and readings that differ from the last one written, become CLOCK
        // entries.
        if (clockWritten_ && writtenClock_ == clock_) return;
        sink_->Write(Entry{now_, Kind::CLOCK, clock_});
        clockWritten_ = true;
        writtenClock_ = clock_;
    }

    void StopIfViewerAsked() const {
        if (viewerStopped_) throw Stopped(Stopped::Why::VIEWER, now_, "replay stopped by the viewer at " + Describe(now_));
    }

    // Hands over everything the recording placed up to here.
    void Advance(platform::Backend& backend) {
        // Checked before anything is fed: a poll past the recording's end stops the replay even if
        // entries remain.
        if (now_ > end_)
            throw Stopped(Stopped::Why::PAST_END, now_, "the game went on beyond the recording, at " + Describe(now_));
        // Every call counts, and applying any entry resets the count, so STALLED means more than
        // kMostPollsWithoutNews calls in a row brought nothing.
        if (++pollsWithoutNews_ > kMostPollsWithoutNews)
            throw Stopped(Stopped::Why::STALLED, now_, "nothing from the recording since " + Describe(now_));
        while (next_ < entries_.size() && entries_[next_].at <= now_) {
            pollsWithoutNews_ = 0;
            Apply(backend, entries_[next_++]);
        }
    }

    void Apply(platform::Backend& backend, const Entry& entry) {
        const int data = static_cast<int>(entry.value);
        platform::InputState& input = backend.Input();
        feeding_ = true;
        switch (entry.kind) {
        case Kind::CLOCK:
            clock_ = entry.value;
            if (paced_) PaceTo(backend, clock_);
            break;
        case Kind::KEY_DOWN: input.KeyDown(data); break;
        case Kind::KEY_REPEAT: input.KeyRepeat(data); break;
        case Kind::KEY_UP: input.KeyUp(data); break;
        case Kind::CHAR: input.TypeChar(data); break;
        case Kind::CLOSE: input.RequestClose(); break;
        case Kind::FOCUS_LOST: input.LoseFocus(); break;
        case Kind::CHECK: break;
        }
        feeding_ = false;
    }

    // Waits until as much real time has passed since the first reading as the recording saw,
    // keeping the window responsive meanwhile. A replay that falls a little behind catches up
    // flat out; one held up longer (a busy machine) carries on from where it is, so that the
    // viewer still sees every moment for as long as it was played, not a rush through it.
    void PaceTo(platform::Backend& backend, int64_t tapeMs) {
        if (!paceStarted_) {
            paceStarted_ = true;
            paceRealStart_ = backend.ClockMs();
            paceTapeStart_ = tapeMs;
            return;
        }
        // Example: anchored at real 1000 and tape 5000, an entry at tape 5400 is due at 1400. Read
        // at 1700 it is 300 late, so the anchor moves on by 200, it is due at 1600, and the last
        // 100 ms are caught up without waiting.
        const int64_t late = backend.ClockMs() - (paceRealStart_ + (tapeMs - paceTapeStart_));
        if (late > kLongestCatchUpMs) paceRealStart_ += late - kLongestCatchUpMs;
        const int64_t due = paceRealStart_ + (tapeMs - paceTapeStart_);
        // Sleeps in slices of at most 10 ms with events pumped between, so Escape or the close
        // button is noticed within that time; feeding_ is lowered meanwhile so those live events
        // reach Admit as the viewer's.
        for (int64_t left = due - backend.ClockMs(); left > 0; left = due - backend.ClockMs()) {
            feeding_ = false;
            backend.SleepMs(static_cast<int>(std::min<int64_t>(left, 10)));
            backend.PumpEvents();
            StopIfViewerAsked();
            feeding_ = true;
        }
    }

    static constexpr int64_t kLongestCatchUpMs = 100;

    Mode mode_ = Mode::OFF;
    int64_t seed_ = 0;
    Position now_;
    bool inStep_ = false;
    int64_t clock_ = 0;
    platform::InputState* watched_ = nullptr;
    bool stopSeen_ = false;  // a stop signal came

    // recording
    Sink* sink_ = nullptr;
    // Events admitted since the last poll, written with that poll's place.
    std::vector<Happening> journal_;
    bool clockWritten_ = false;
    int64_t writtenClock_ = 0;

    // replay
    std::vector<Entry> entries_;
    std::size_t next_ = 0;
    Position end_;
    bool paced_ = false;
    bool feeding_ = false;
    bool viewerStopped_ = false;
    int64_t pollsWithoutNews_ = 0;
    // The first CLOCK entry of a paced replay sets these, pairing a real clock reading with the
    // tape's; the real one moves on when the replay falls far behind.
    bool paceStarted_ = false;
    int64_t paceRealStart_ = 0;
    int64_t paceTapeStart_ = 0;
};

Deck& TheDeck() {
    static Deck deck;
    return deck;
}

// What the platform's calls do while the tape runs.
class DeckHooks : public Hooks {
public:
    void Poll(platform::Backend& backend) override { TheDeck().Poll(backend, false); }

    void WaitBetweenPolls(platform::Backend& backend) override {
        if (!Replaying()) backend.WaitBetweenPolls();
    }

    void Sleep(platform::Backend& backend, int ms) override {
        // A replay's sleep takes no real time, since its pacing comes from CLOCK entries; while a
        // tape runs, a sleep counts as a poll.
        if (!Replaying()) backend.SleepMs(ms);
        if (Recording() || Replaying()) TheDeck().Poll(backend, true);
    }

    int64_t Clock(platform::Backend& backend) override { return TheDeck().Clock(backend); }
    int64_t Seed(int64_t asked) override { return TheDeck().Seed(asked); }
    // While a tape runs, the deck handles stop signals at its polls, so the game's own check sees
    // none.
    bool StopRequested() override { return TheDeck().mode() == Mode::OFF && platform::StopRequested(); }
};

Hooks& TheHooks() {
    static DeckHooks hooks;
    return hooks;
}

}  // namespace

void Record(int64_t seed, Sink& sink) {
    InstallHooks(&TheHooks());
    TheDeck().Record(seed, sink);
}

void Replay(int64_t seed, std::vector<Entry> entries, Position end, bool paced) {
    InstallHooks(&TheHooks());
    TheDeck().Replay(seed, std::move(entries), end, paced);
}

void Stop() {
    TheDeck().Stop();
    InstallHooks(nullptr);
}

bool Recording() { return TheDeck().mode() == Mode::RECORD; }
bool Replaying() { return TheDeck().mode() == Mode::REPLAY; }
Position Now() { return TheDeck().now(); }
void StepBegins() { TheDeck().StepBegins(); }
void StepEnds() { TheDeck().StepEnds(); }

}  // namespace tape
