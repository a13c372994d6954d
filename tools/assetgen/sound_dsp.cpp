/*
 * Generators (osc, sine, lfsrNoise) build a buffer sample by sample, calling their Curve with each
 * sample's time, index / kRate. Processors (svf, shape, saturate, crush, fadeTail) then change a
 * buffer in place, and pan mixes mono into two channels. finishStereo or finishMono ends the
 * chain: it fades both ends and scales the result to the chosen peak. glide and hit return Curves,
 * so they fit wherever a pitch, cutoff or envelope curve is taken.
 */
#include "sound_dsp.h"

#include <algorithm>
#include <cmath>

namespace sfx {

using synth::kRate;

double polyBlep(double t, double dt) {
    // Within one step after the edge, t/dt runs 0..1 and the residual climbs from -1 to 0; t =
    // dt/2 gives -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    // Within one step before the wrap, the residual climbs from 0 towards 1; t = 1 - dt/2 gives
    // 0.25.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

double peakOf(const Buffer& b) {
    float peak = 0;
    for (float s : b) peak = std::max(peak, std::fabs(s));
    return peak;
}

Curve glide(double from, double to, double tau) {
    return [=](double t) { return to + (from - to) * std::exp(-t / tau); };
}

Buffer osc(synth::Wave wave, double seconds, const Curve& hz, double duty) {
    Buffer b(synth::samplesFor(seconds));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // The step is capped at 0.45 so the two polyBlep windows never overlap. The floor keeps it
        // above zero, because polyBlep divides by it.
        const double dt = std::clamp(hz(i / double(kRate)) / kRate, 1e-7, 0.45);
        double v = 0;
        switch (wave) {
            case synth::Wave::Sine: v = std::sin(2 * M_PI * phase); break;
            case synth::Wave::Triangle: v = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; break;
            case synth::Wave::Saw: v = 2 * phase - 1 - polyBlep(phase, dt); break;
            case synth::Wave::Square: {
                // The falling edge sits at phase == duty, so shifting by duty lets the same
                // residual round it; duty 0.25 and phase 0.1 give fall 0.85.
                double fall = phase - duty;
                if (fall < 0) fall += 1;
                v = (phase < duty ? 1.0 : -1.0) + polyBlep(phase, dt) - polyBlep(fall, dt);
                break;
            }
        }
        b[i] = static_cast<float>(v);
        phase += dt;
        phase -= std::floor(phase);
    }
    return b;
}

Buffer sine(double seconds, const Curve& hz) { return osc(synth::Wave::Sine, seconds, hz); }

Buffer lfsrNoise(double seconds, const Curve& clockHz, bool metallic) {
    Buffer b(synth::samplesFor(seconds));
    uint32_t reg = 0x7fff;
    double clock = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        clock += clockHz(i / double(kRate)) / kRate;
        // Clocks above kRate step the register several times per sample; slower clocks hold one
        // bit across samples.
        while (clock >= 1) {
            clock -= 1;
            // XOR of bits 0 and 1 is fed back into bit 14. The register starts nonzero.
            const uint32_t bit = (reg ^ (reg >> 1)) & 1u;
            reg = (reg >> 1) | (bit << 14);
            // Copying the feedback bit into bit 6 as well makes the low seven bits cycle on their
            // own.
            if (metallic) reg = (reg & ~(1u << 6)) | (bit << 6);
        }
        b[i] = (reg & 1u) ? -1.0f : 1.0f;
    }
    return b;
}

Buffer whiteNoise(double seconds, uint64_t seed) {
    Rng rng(seed);
    return synth::noise(seconds, rng);
}

void svf(Buffer& b, Filter mode, const Curve& cutoffHz, double q) {
    const double k = 1.0 / q;
    double ic1 = 0, ic2 = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        // tan(pi * fc / kRate) grows without bound towards half the rate, hence the upper clamp.
        const double fc = std::clamp(cutoffHz(i / double(kRate)), 10.0, 0.45 * kRate);
        const double g = std::tan(M_PI * fc / kRate);
        // The coefficients are recomputed each sample because the cutoff may move. ic1 and ic2
        // carry the two integrators' state.
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v0 = b[i];
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        double out = v2;
        if (mode == Filter::BandPass) out = v1;
        if (mode == Filter::HighPass) out = v0 - k * v1 - v2;
        b[i] = static_cast<float>(out);
    }
}

void shape(Buffer& b, const Curve& envelope) {
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(b[i] * envelope(i / double(kRate)));
}

Curve hit(double attack, double halfLife) {
    return [=](double t) {
        // Rises linearly, then halves every halfLife; with attack 0.01 and halfLife 0.1, t = 0.21
        // gives 0.25.
        if (t < attack) return t / attack;
        return std::exp2(-(t - attack) / halfLife);
    };
}

void fadeTail(Buffer& b, double seconds) {
    const size_t n = std::min(b.size(), static_cast<size_t>(synth::samplesFor(seconds)));
    // The last sample is multiplied by 0 and the one n samples from the end by (n-1)/n.
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / n;
}

void saturate(Buffer& b, double drive) {
    // Dividing by tanh(drive) keeps a full-scale input at full scale.
    const double norm = std::tanh(drive);
    for (float& s : b) s = static_cast<float>(std::tanh(drive * s) / norm);
}

void crush(Buffer& b, double rateHz, int levels) {
    // Starting the clock at 1 captures the first sample at once.
    double hold = 0, clock = 1;
    // With 5 levels, half is 2, giving steps -1, -0.5, 0, 0.5, 1.
    const double half = (levels - 1) / 2.0;
    for (float& s : b) {
        clock += rateHz / kRate;
        if (clock >= 1) {
            clock -= std::floor(clock);
            hold = std::round(std::clamp<double>(s, -1, 1) * half) / half;
        }
        s = static_cast<float>(hold);
    }
}

void pan(Buffer& left, Buffer& right, const Buffer& mono, double position, double g, int offset) {
    // Position -1 gives angle 0: left gets g*sqrt2 and right nothing. Position 0 gives g on each
    // side.
    const double angle = (std::clamp(position, -1.0, 1.0) + 1) * M_PI / 4;
    synth::mixInto(left, mono, offset, g * std::cos(angle) * M_SQRT2);
    synth::mixInto(right, mono, offset, g * std::sin(angle) * M_SQRT2);
}

namespace {

void fadeEnds(Buffer& b, double fadeSeconds) {
    // The fade is capped at half the buffer so the two ramps never overlap.
    const size_t fade = std::min(b.size() / 2, static_cast<size_t>(synth::samplesFor(fadeSeconds)));
    for (size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / fade;
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

}  // namespace

std::vector<float> finishStereo(Buffer left, Buffer right, double peakDb, double fadeSeconds) {
    const size_t n = std::max(left.size(), right.size());
    left.resize(n, 0.0f);
    right.resize(n, 0.0f);
    fadeEnds(left, fadeSeconds);
    fadeEnds(right, fadeSeconds);
    // One gain from the louder channel keeps the balance. Silence is left unscaled rather than
    // divided by zero.
    const double peak = std::max(peakOf(left), peakOf(right));
    if (peak > 0) {
        synth::gain(left, dbToGain(peakDb) / peak);
        synth::gain(right, dbToGain(peakDb) / peak);
    }
    return synth::stereo(left, right);
}

std::vector<float> finishMono(Buffer b, double peakDb, double fadeSeconds) {
    fadeEnds(b, fadeSeconds);
    const double peak = peakOf(b);
    if (peak > 0) synth::gain(b, dbToGain(peakDb) / peak);
    return b;
}

}  // namespace sfx
