/*
 * Builds mono float sample buffers at kRate for game sounds. tone and noise create new buffers,
 * and adsr, expDecay, the filters and gain reshape a buffer in place. mixInto sums buffers at
 * sample offsets, finish fades the ends and normalises the peak, and stereo interleaves two
 * buffers. The functions share no state beyond kRate and samplesFor's rounding, so they can be
 * combined in any order.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Rounds to the nearest whole sample, for example 0.005 s × 44100 = 220.5, which becomes 221.
int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

Buffer silence(double seconds) { return Buffer(samplesFor(seconds), 0.0f); }

Buffer tone(Wave wave, double seconds, double f0, double f1, double duty) {
    if (f1 <= 0) f1 = f0;
    Buffer b(samplesFor(seconds));
    double phase = 0;
    // Dividing i by n makes the exponent run from 0 to just below 1, so the last sample nears f1
    // without quite reaching it.
    const double n = std::max<size_t>(1, b.size());
    for (size_t i = 0; i < b.size(); ++i) {
        // Exponential glide: with f0 = 440 and f1 = 880, the halfway sample plays about 622 Hz.
        const double f = f0 * std::pow(f1 / f0, i / n);
        // Phase advances by the current frequency and wraps to [0, 1), so a changing frequency
        // never makes the waveform jump.
        phase += f / kRate;
        phase -= std::floor(phase);
        double v = 0;
        switch (wave) {
            case Wave::Sine: v = std::sin(2 * M_PI * phase); break;
            // duty is the fraction of each period spent high.
            case Wave::Square: v = phase < duty ? 1.0 : -1.0; break;
            // Rises from -1 at phase 0 to +1 at 0.5, then falls back.
            case Wave::Triangle: v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
            case Wave::Saw: v = 2 * phase - 1; break;
        }
        b[i] = static_cast<float>(v);
    }
    return b;
}

Buffer noise(double seconds, Rng& rng) {
    Buffer b(samplesFor(seconds));
    for (float& s : b) s = static_cast<float>(rng.range(-1.0, 1.0));
    return b;
}

void adsr(Buffer& b, double attack, double decay, double sustainLevel, double release) {
    const double total = b.size() / double(kRate);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = i / double(kRate);
        double e;
        if (t < attack) e = t / attack;
        else if (t < attack + decay) e = 1 - (1 - sustainLevel) * (t - attack) / decay;
        else e = sustainLevel;
        // Release scales the envelope over the last `release` seconds: with 1 s total and 0.2 s
        // release, t = 0.9 is halved.
        if (t > total - release) e *= std::max(0.0, (total - t) / release);
        b[i] *= static_cast<float>(e);
    }
}

void expDecay(Buffer& b, double halfLife) {
    // k makes exp(-k · halfLife · kRate) equal 0.5.
    const double k = std::log(2.0) / (halfLife * kRate);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= static_cast<float>(std::exp(-k * i));
}

void lowPass(Buffer& b, double cutoff) {
    // One-pole smoothing coefficient; y starts at 0, so the output eases in from silence.
    const double a = 1 - std::exp(-2 * M_PI * cutoff / kRate);
    double y = 0;
    for (float& s : b) { y += a * (s - y); s = static_cast<float>(y); }
}

void highPass(Buffer& b, double cutoff) {
    // High pass is the input minus its own low-passed copy.
    Buffer low = b;
    lowPass(low, cutoff);
    for (size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
}

void gain(Buffer& b, double g) {
    for (float& s : b) s = static_cast<float>(s * g);
}

void mixInto(Buffer& dst, const Buffer& src, int offset, double g) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += static_cast<float>(src[i] * g);
}

void finish(Buffer& b, double fadeSeconds) {
    // Capped at half the buffer so the two fades never overlap.
    const size_t fade = std::min(b.size() / 2, static_cast<size_t>(samplesFor(fadeSeconds)));
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / fade;
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
    float peak = 0;
    for (float s : b) peak = std::max(peak, std::fabs(s));
    // -1 dBFS is 10^(-1/20), about 0.891; a silent buffer is left unscaled.
    if (peak > 0) gain(b, std::pow(10.0, -1.0 / 20.0) / peak);
}

std::vector<float> stereo(const Buffer& left, const Buffer& right) {
    const size_t n = std::max(left.size(), right.size());
    std::vector<float> out(2 * n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        // Even slots hold left samples, odd slots right.
        out[2 * i] = i < left.size() ? left[i] : 0.0f;
        out[2 * i + 1] = i < right.size() ? right[i] : 0.0f;
    }
    return out;
}

}  // namespace synth
