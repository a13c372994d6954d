#pragma once
// The handheld's four voices: two pulse channels, the wave channel (a 32-step, 4-bit
// wavetable) and the noise channel, which plays the drum kit. Each renders one note at a time.

#include <array>

#include "synth.h"

namespace chip {

using synth::Buffer;

// A note as the sequencer stores it: MIDI pitch (or a Drum for the kit), start and length
// in sequencer steps (sixteenth notes), and loudness.
struct Note {
    int pitch;
    int start;
    int length;
    float velocity = 1.0f;
};

// The kit's pieces, numbered like the usual drum-machine notes.
enum Drum { Kick = 36, Snare = 38, ClosedHat = 42, OpenHat = 46, Crash = 49 };

struct Envelope {
    double attack = 0.003;      // s, linear rise
    double decay = 0.1;         // s, time constant of the fall to the sustain level
    double sustain = 0.8;       // 0..1
    double fadeHalfLife = 0;    // s; > 0 lets held notes die away like a plucked string
    double release = 0.012;     // s, taken from the end of the note so notes never overlap
};

struct Vibrato {
    double depth = 0;           // semitones
    double rate = 5.5;          // Hz
    double delay = 0.15;        // s after the note starts
};

struct Instrument {
    enum class Kind { Pulse, Wave, Noise } kind = Kind::Pulse;
    double duty = 0.5;          // pulse width
    std::array<int, 32> wavetable{};  // 0..15, wave channel only
    Envelope envelope;
    Vibrato vibrato;
};

// A note's samples: `samples` long for the pitched voices, the drum's own length for the kit.
Buffer renderNote(const Instrument& instrument, const Note& note, int samples);

double pitchToHz(double midiPitch);

}  // namespace chip
