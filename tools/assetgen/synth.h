#pragma once
// A small synthesiser for the game's sounds: mono buffers at 44.1 kHz that generators shape
// and mix, then finish (fades, peak at -1 dBFS) and interleave for the Ogg writer.

#include <vector>

#include "rng.h"

namespace synth {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;  // mono samples

Buffer silence(double seconds);
int samplesFor(double seconds);

// Oscillators, phase continuous over a frequency that may glide from f0 to f1 (exponentially).
enum class Wave { Sine, Square, Triangle, Saw };
Buffer tone(Wave wave, double seconds, double f0, double f1 = 0, double duty = 0.5);
Buffer noise(double seconds, Rng& rng);

// Envelopes and filters (in place).
void adsr(Buffer& b, double attack, double decay, double sustainLevel, double release);
void expDecay(Buffer& b, double halfLifeSeconds);
void lowPass(Buffer& b, double cutoffHz);
void highPass(Buffer& b, double cutoffHz);
void gain(Buffer& b, double g);

// Adds src into dst starting at `offset` samples (dst grows as needed).
void mixInto(Buffer& dst, const Buffer& src, int offset = 0, double g = 1.0);

// Short fades at both ends (no clicks), then scales so the peak sits at -1 dBFS.
void finish(Buffer& b, double fadeSeconds = 0.005);

// Interleaved stereo from two mono buffers (the shorter is padded with silence).
std::vector<float> stereo(const Buffer& left, const Buffer& right);

}  // namespace synth
