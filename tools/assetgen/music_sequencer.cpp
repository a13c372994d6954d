#include "music_sequencer.h"

#include <map>

#include "sound_dsp.h"

namespace chip {

namespace {

constexpr double kTailSeconds = 2.0;  // room for the longest note or cymbal to ring out

synth::Buffer renderTrack(const Track& track, const Song& song, size_t length) {
    synth::Buffer out(length + synth::samplesFor(kTailSeconds), 0.0f);
    std::map<int, synth::Buffer> drumCache;  // every hit of one drum sounds the same
    for (const Note& note : track.notes) {
        const int begin = note.start * song.stepSamples;
        const int samples = note.length * song.stepSamples;
        const synth::Buffer* sound;
        synth::Buffer pitched;
        if (track.instrument.kind == Instrument::Kind::Noise) {
            auto it = drumCache.find(note.pitch);
            if (it == drumCache.end()) it = drumCache.emplace(note.pitch, renderNote(track.instrument, note, samples)).first;
            sound = &it->second;
        } else {
            pitched = renderNote(track.instrument, note, samples);
            sound = &pitched;
        }
        synth::mixInto(out, *sound, begin, note.velocity * track.gain);
    }
    return out;
}

// Folds everything past `length` back onto the start: the tail of the last bar rings on into
// the first when the song repeats.
void wrap(synth::Buffer& b, size_t length) {
    for (size_t i = length; i < b.size(); ++i) b[i % length] += b[i];
    b.resize(length);
}

synth::Buffer delayed(const synth::Buffer& b, size_t delay, bool loop) {
    synth::Buffer out(loop ? b.size() : b.size() + delay, 0.0f);
    for (size_t i = 0; i < b.size(); ++i) out[loop ? (i + delay) % b.size() : i + delay] = b[i];
    return out;
}

// The mix bus: a DC blocker and a gentle top cut, as the handheld's output stage does.
// For a loop the filters run over two rounds and the second is kept, so their state at the
// seam is exactly what it would be when the music repeats.
void masterFilter(synth::Buffer& b, bool loop) {
    if (loop) {
        const size_t n = b.size();
        synth::Buffer twice(b);
        twice.insert(twice.end(), b.begin(), b.end());
        synth::highPass(twice, 25);
        synth::lowPass(twice, 11000);
        b.assign(twice.begin() + n, twice.end());
    } else {
        synth::highPass(b, 25);
        synth::lowPass(b, 11000);
    }
}

}  // namespace

StereoMix renderSong(const Song& song, bool loop) {
    const size_t length = static_cast<size_t>(song.steps) * song.stepSamples;
    StereoMix mix;
    for (const Track& track : song.tracks) {
        synth::Buffer mono = renderTrack(track, song, length);
        if (loop) wrap(mono, length);
        sfx::pan(mix.left, mix.right, mono, track.pan);
        if (track.echoSteps > 0)
            sfx::pan(mix.left, mix.right, delayed(mono, track.echoSteps * song.stepSamples, loop), -track.pan,
                     track.echoGain);
    }
    masterFilter(mix.left, loop);
    masterFilter(mix.right, loop);
    return mix;
}

}  // namespace chip
