#pragma once
// How loud a sound is to a listener, and how to set it: the K-weighted, gated loudness of
// broadcast metering (LUFS), measured over the sound's own length so that a 150 ms jab and a
// 3 s alarm compare fairly, and a peak limiter that keeps a sound under a ceiling.

#include <vector>

namespace sfx {

struct Level {
    double lufs;    // loudness the sound is brought to
    double peakDb;  // ceiling its peaks are held under, dBFS
};

// Integrated loudness of interleaved samples with 1 or 2 channels at 44.1 kHz. A mono sound is
// heard from both speakers, so it is measured as both. Blocks of 400 ms overlap by 75 %; a
// sound shorter than one block is measured as a single block of its own length. Silence
// measures -inf.
double loudnessLufs(const std::vector<float>& interleaved, int channels);

// Highest absolute sample, in dBFS.
double peakDbfs(const std::vector<float>& interleaved);

// Highest level the waveform reaches between its samples too, as a converter rebuilds it
// (dBTP): each channel read four times over through an interpolating filter. A sample peak
// can read a few dB under the wave a speaker is driven with.
double truePeakDbtp(const std::vector<float>& interleaved, int channels);

// Loudness lost when a stereo sound is played through one speaker, its two sides summed at
// half gain (LU, positive when the fold-down is quieter). Sides that cancel each other lose
// the most; identical sides lose nothing, and a mono sound loses nothing by definition.
double monoFoldLossLu(const std::vector<float>& interleaved, int channels);

// Brings a sound to `level`: gain to its loudness, then a smooth limiter (1.5 ms attack that
// starts before the peak, 120 ms release, slow enough not to pump) wherever that gain would push a peak over the ceiling.
// Limiting costs loudness, so the gain is set again, a few rounds until both hold.
void master(std::vector<float>& interleaved, int channels, Level level);

}  // namespace sfx
