#pragma once
// Record and replay of everything the game takes in from outside: the random seed, the clock
// and the keyboard and window events. The game itself is deterministic, so the same seed and
// the same clock readings and events, handed over at the same places, play the same game.
//
// A place is counted in the game's own terms: the logic step it falls in and the poll of the
// outside world since that step began (a poll is one PollEvents, which every loop of the game
// calls once a pass, or one look of WaitForKey; a sleep counts as one too; key and event
// queries are none). Poll 0 is the step's start; the play loop's poll comes before its step,
// so it is the last of the step before. Until the first step, the step is 0 (title and intro).
//
// While a tape runs, the clock the game reads moves only at the start of a logic step, at the
// polls between steps and after a sleep: every reading within one step gives that step's time.

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tape {

struct Position {
    int64_t step = 0;
    int64_t poll = 0;
    auto operator<=>(const Position&) const = default;
};

enum class Kind { CLOCK, KEY_DOWN, KEY_REPEAT, KEY_UP, CHAR, CLOSE, CHECK, FOCUS_LOST };

struct Entry {
    Position at;
    Kind kind = Kind::CLOCK;
    // CLOCK: the ms reading; KEY_*: the key code (as an int); CHAR: the character code;
    // CLOSE, FOCUS_LOST: 0; CHECK: a checksum of the world (its 64 bits), written by the game.
    int64_t value = 0;
    bool operator==(const Entry&) const = default;
};

// Where a recording goes, entry by entry in the order of their places.
class Sink {
public:
    virtual ~Sink() = default;
    virtual void Write(const Entry& entry) = 0;
};

// Both start on the backend already chosen: a backend chosen later is watched from its first
// poll on. The seed replaces whatever the game passes to SeedRandom while the tape runs.
void Record(int64_t seed, Sink& sink);
// `entries`: the clock readings and input of a recording, in order (other kinds are skipped).
// `end`: the last place the recording knows; a game that polls beyond it stops the replay.
// `paced`: hand everything over no sooner than it happened (a window someone watches);
// otherwise as fast as the game can take it.
void Replay(int64_t seed, std::vector<Entry> entries, Position end, bool paced);
void Stop();  // back to the live clock and keyboard

bool Recording();
bool Replaying();
Position Now();

// The game marks its logic steps.
void StepBegins();
void StepEnds();

// A game that polls this often with nothing from the recording waits for what it will never
// get (a recorded game idling that long at the title would have sat there for over an hour).
constexpr int64_t kMostPollsWithoutNews = 1'000'000;

// Thrown out of a poll when a replay cannot go on.
struct Stopped : std::runtime_error {
    enum class Why {
        VIEWER,    // Escape or the window's close button, in a replay someone watches
        PAST_END,  // the game polled beyond the last place the recording knows
        STALLED,   // kMostPollsWithoutNews polls in a row brought nothing from the recording
    };
    Stopped(Why why, Position at, const std::string& what) : std::runtime_error(what), why(why), at(at) {}
    Why why;
    Position at;
};

}  // namespace tape
