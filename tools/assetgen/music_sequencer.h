#pragma once
// Plays a song written as note data through the chip voices and mixes it to stereo. A looping
// song is rendered as a circle: notes that ring past the end wrap around to the start, and the
// mix filters run until they settle, so the last sample flows straight into the first.

#include <vector>

#include "music_chip_voices.h"
#include "music_notation.h"

namespace chip {

struct Track {
    Instrument instrument;
    Notes notes;
    double gain = 1;
    double pan = 0;             // -1 left .. 1 right
    int echoSteps = 0;          // a quieter copy this many steps later on the other side
    double echoGain = 0;
};

struct Song {
    int stepSamples;            // samples per sixteenth note (a whole number keeps the loop exact)
    int steps;                  // the song's length; a looping song repeats after it
    std::vector<Track> tracks;
};

struct StereoMix {
    synth::Buffer left, right;
};

// A looping song comes back exactly `steps * stepSamples` long; a one-shot keeps its tail.
StereoMix renderSong(const Song& song, bool loop);

}  // namespace chip
