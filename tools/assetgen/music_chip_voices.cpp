/*
 * Renders one note of chip music into a sample buffer. renderNote sends noise instruments to a
 * drum hit chosen by the note's pitch and every other instrument to pitched. That loop advances a
 * phase accumulator, reads either an interpolated 32-step wavetable or a band-limited pulse, adds
 * vibrato once its delay has passed, and scales each sample by an EnvelopeRun stepped exactly once
 * per sample.
 */
#include "music_chip_voices.h"

#include <algorithm>
#include <cmath>

#include "sound_dsp.h"

namespace chip {

using synth::kRate;

// Equal temperament on MIDI numbers: 69 gives 440 Hz, 81 gives 880 Hz and 57 gives 220 Hz.
double pitchToHz(double midiPitch) { return 440.0 * std::exp2((midiPitch - 69) / 12.0); }

namespace {

// The note's loudness sample by sample: a linear attack, an exponential fall to the sustain
// level (and, for plucked voices, on towards silence), and a linear release at the very end.
// Kept as running products: the music has thousands of notes to render.
class EnvelopeRun {
public:
    // Attack and release are at least one sample long, because next() divides by both. The release
    // is capped at half the note. The excess over sustain falls by a factor of e every `decay`
    // seconds. The fade halves every fadeHalfLife seconds, and a non-positive half-life means no
    // fade.
    EnvelopeRun(const Envelope& e, int samples)
        : e_(e), samples_(samples),
          attack_(std::max(1, static_cast<int>(e.attack * kRate))),
          release_(std::max(1, std::min(static_cast<int>(e.release * kRate), samples / 2))),
          decayStep_(std::exp(-1.0 / (e.decay * kRate))),
          fadeStep_(e.fadeHalfLife > 0 ? std::exp2(-1.0 / (e.fadeHalfLife * kRate)) : 1.0) {}

    // The fade applies from the first sample, attack included. The release scales the tail
    // linearly: with 100 samples and a release of 10, sample 91 gets 9/10 and sample 99 gets 1/10.
    double next() {
        double level = i_ < attack_ ? double(i_) / attack_ : e_.sustain + (1 - e_.sustain) * excess_;
        if (i_ >= attack_) excess_ *= decayStep_;
        level *= fade_;
        fade_ *= fadeStep_;
        if (i_ > samples_ - release_) level *= double(samples_ - i_) / release_;
        ++i_;
        return level;
    }

private:
    // This is a reference, so the Envelope must outlive the run.
    const Envelope& e_;
    int samples_, attack_, release_;
    double decayStep_, fadeStep_;
    double excess_ = 1, fade_ = 1;
    int i_ = 0;
};

// The offset is in semitones, because pitched adds it to the MIDI pitch. It fades in over 0.12 s
// after the delay.
double vibratoAt(const Vibrato& v, double t) {
    const double fadeIn = std::min(1.0, (t - v.delay) / 0.12);
    return v.depth * fadeIn * std::sin(2 * M_PI * v.rate * (t - v.delay));
}

Buffer pitched(const Instrument& in, const Note& note, int samples) {
    Buffer b(samples);
    double table[32];
    if (in.kind == Instrument::Kind::Wave) {
        // The mean is subtracted so the table is centred on zero, and the result is divided by
        // 7.5.
        double mean = 0;
        for (int v : in.wavetable) mean += v / 32.0;
        for (int i = 0; i < 32; ++i) table[i] = (in.wavetable[i] - mean) / 7.5;
    }
    EnvelopeRun envelope(in.envelope, samples);
    const double steadyDt = pitchToHz(note.pitch) / kRate;
    // With no vibrato depth, vibratoFrom equals `samples`, so every sample uses the precomputed
    // steady step and skips the per-sample exp2.
    const int vibratoFrom = in.vibrato.depth > 0 ? static_cast<int>(in.vibrato.delay * kRate) : samples;
    double phase = 0;
    for (int i = 0; i < samples; ++i) {
        const double dt =
            i < vibratoFrom ? steadyDt : pitchToHz(note.pitch + vibratoAt(in.vibrato, i / double(kRate))) / kRate;
        double v;
        if (in.kind == Instrument::Kind::Wave) {
            // Interpolated between the table's steps: the stepped original whines at 32x the pitch.
            const double pos = phase * 32;
            // The modulo keeps the index inside the table, even if the phase is still at or above
            // 1 after a single subtraction.
            const int i0 = static_cast<int>(pos) % 32;
            const double frac = pos - std::floor(pos);
            v = table[i0] + (table[(i0 + 1) % 32] - table[i0]) * frac;
        } else {
            // This is the phase since the falling edge at `duty`, wrapped into [0, 1), so both
            // edges get a polyBLEP correction. With a duty of 0.25, a phase of 0.1 gives 0.85.
            double fall = phase - in.duty;
            if (fall < 0) fall += 1;
            v = (phase < in.duty ? 1.0 : -1.0) + sfx::polyBlep(phase, dt) - sfx::polyBlep(fall, dt);
            // The pulse's mean is duty·1 + (1−duty)·(−1), which equals 2·duty−1. A duty of 0.125
            // therefore shifts every sample up by 0.75.
            v -= 2 * in.duty - 1;  // a narrow pulse carries DC; the real channel's capacitor removes it
        }
        b[i] = static_cast<float>(v * envelope.next());
        phase += dt;
        if (phase >= 1) phase -= 1;
    }
    return b;
}

Buffer kick() {
    Buffer body = sfx::sine(0.2, sfx::glide(190, 46, 0.022));
    sfx::shape(body, sfx::hit(0.0008, 0.05));
    sfx::saturate(body, 1.6);
    Buffer click = sfx::lfsrNoise(0.012, [](double) { return 24000.0; });
    sfx::shape(click, sfx::hit(0.0004, 0.0035));
    synth::mixInto(body, click, 0, 0.35);
    return body;
}

Buffer snare() {
    Buffer noise = sfx::lfsrNoise(0.22, sfx::glide(30000, 16000, 0.05));
    sfx::svf(noise, sfx::Filter::HighPass, [](double) { return 900.0; }, 0.7);
    sfx::shape(noise, sfx::hit(0.0008, 0.045));
    Buffer body = sfx::osc(synth::Wave::Triangle, 0.09, sfx::glide(280, 175, 0.02));
    sfx::shape(body, sfx::hit(0.0008, 0.022));
    synth::mixInto(noise, body, 0, 0.7);
    return noise;
}

Buffer hat(double seconds, double halfLife) {
    Buffer noise = sfx::lfsrNoise(seconds, [](double) { return 120000.0; });
    Buffer ring = sfx::lfsrNoise(seconds, [](double) { return 52000.0; }, true);
    synth::mixInto(noise, ring, 0, 0.35);
    sfx::svf(noise, sfx::Filter::HighPass, [](double) { return 6500.0; }, 0.8);
    sfx::shape(noise, sfx::hit(0.0005, halfLife));
    return noise;
}

Buffer crash() {
    Buffer noise = sfx::lfsrNoise(1.3, [](double) { return 70000.0; });
    Buffer ring = sfx::lfsrNoise(1.3, [](double) { return 33000.0; }, true);
    synth::mixInto(noise, ring, 0, 0.25);
    sfx::svf(noise, sfx::Filter::HighPass, [](double) { return 3800.0; }, 0.7);
    sfx::shape(noise, sfx::hit(0.001, 0.22));
    return noise;
}

Buffer drum(int pitch) {
    Buffer b;
    switch (pitch) {
        case Kick: b = kick(); break;
        case Snare: b = snare(); break;
        case ClosedHat: b = hat(0.07, 0.011); break;
        case OpenHat: b = hat(0.32, 0.06); break;
        case Crash: b = crash(); break;
        default: return b;
    }
    sfx::fadeTail(b, 0.02);
    return b;
}

}  // namespace

Buffer renderNote(const Instrument& instrument, const Note& note, int samples) {
    // A drum's length is fixed by its own voice, such as the crash's 1.3 s, whatever `samples`
    // asks for.
    if (instrument.kind == Instrument::Kind::Noise) return drum(note.pitch);
    return pitched(instrument, note, samples);
}

}  // namespace chip
