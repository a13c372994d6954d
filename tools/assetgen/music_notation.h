#pragma once
// Writing music as text: melodies ("A4:2 C5:2 -:4"), chord progressions ("Am:16 F:8 G:8"),
// drum patterns ("x---x---") and the parts derived from chords (arpeggios, bass lines, a
// harmony voice under a melody). Lengths are in sequencer steps (sixteenth notes).

#include <string_view>
#include <vector>

#include "music_chip_voices.h"

namespace chip {

using Notes = std::vector<Note>;

struct Chord {
    int root;                   // pitch class, 0 = C
    std::vector<int> intervals; // semitones above the root, e.g. {0, 3, 7} for a minor triad
    int start, length;          // steps
};
using Progression = std::vector<Chord>;

// Appends the melody's notes from step `start` and returns the step after its last note.
// Tokens: a note name with octave (C#5, Bb3) or "-" for a rest, then ":" and a length.
// A trailing "~v" sets the velocity in tenths, e.g. "E5:2~6". Throws on a malformed token.
int melody(Notes& out, std::string_view text, int start, float velocity = 1.0f);

// Chords such as "Am:16 F:8 G7:8 E:16" from step `start`.
Progression progression(std::string_view text, int start);
int endOf(const Progression& chords);

// Each chord's tones walked in `pattern` order, one step each ("0 1 2 3": root, third, fifth,
// octave), starting again at every chord change; roots sit at or above `lowest`.
void arpeggio(Notes& out, const Progression& chords, std::string_view pattern, int lowest,
              float velocity = 1.0f);

// A riff of semitone offsets from each chord's root ("0:2 12:2 7:2"), repeated through each
// chord; roots sit at or above `lowest`.
void bassLine(Notes& out, const Progression& chords, std::string_view pattern, int lowest,
              float velocity = 1.0f);

// For every melody note, the highest chord tone a third to a sixth below it.
void harmonyBelow(Notes& out, const Notes& melody, const Progression& chords, float velocity = 1.0f);

// One character per step: 'X' accent, 'x' normal, 'o' soft, '-' nothing; spaces are ignored.
int drums(Notes& out, Drum drum, std::string_view pattern, int start);

// Throws when a part written by hand does not end where the song's form says it must.
void expectStep(int actual, int expected, const char* what);

}  // namespace chip
