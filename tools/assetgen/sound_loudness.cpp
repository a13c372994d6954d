#include "sound_loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "synth.h"

namespace sfx {
namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double run(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The two stages of K-weighting, designed for the sample rate: a high shelf of about +4 dB
// above 1.5 kHz (the head) and a high pass at 38 Hz.
Biquad headShelf(double rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(M_PI * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad lowCut(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(M_PI * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Per frame, the K-weighted power summed over the two speakers.
std::vector<double> weightedPower(const std::vector<float>& interleaved, int channels) {
    const size_t frames = interleaved.size() / channels;
    std::vector<double> power(frames, 0.0);
    for (int ch = 0; ch < channels; ++ch) {
        Biquad shelf = headShelf(synth::kRate), cut = lowCut(synth::kRate);
        for (size_t i = 0; i < frames; ++i) {
            const double y = cut.run(shelf.run(interleaved[i * channels + ch]));
            power[i] += y * y * (channels == 1 ? 2.0 : 1.0);
        }
    }
    return power;
}

double toLufs(double meanPower) {
    return meanPower > 0 ? -0.691 + 10.0 * std::log10(meanPower) : -std::numeric_limits<double>::infinity();
}

}  // namespace

double loudnessLufs(const std::vector<float>& interleaved, int channels) {
    const std::vector<double> power = weightedPower(interleaved, channels);
    if (power.empty()) return -std::numeric_limits<double>::infinity();
    const size_t block = std::min(power.size(), static_cast<size_t>(synth::samplesFor(0.4)));
    const size_t hop = std::max<size_t>(1, block / 4);
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= power.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) sum += power[i];
        blocks.push_back(sum / block);
    }
    // Gates: blocks under -70 LUFS are silence; then blocks 10 LU under the mean of the rest
    // are the quiet tail, which should not drag a short hit's loudness down.
    auto meanAbove = [&](double gateLufs) {
        double sum = 0;
        int count = 0;
        for (double b : blocks)
            if (toLufs(b) > gateLufs) sum += b, ++count;
        return count ? sum / count : 0.0;
    };
    const double ungated = meanAbove(-70.0);
    if (ungated <= 0) return -std::numeric_limits<double>::infinity();
    return toLufs(meanAbove(toLufs(ungated) - 10.0));
}

double peakDbfs(const std::vector<float>& interleaved) {
    float peak = 0;
    for (float s : interleaved) peak = std::max(peak, std::fabs(s));
    return peak > 0 ? 20.0 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

double truePeakDbtp(const std::vector<float>& interleaved, int channels) {
    // A windowed sinc, 4 phases of 12 taps each: between two samples the phases give the
    // wave at a quarter, a half and three quarters of the way.
    constexpr int kPhases = 4, kTaps = 12;
    double taps[kPhases][kTaps];
    for (int phase = 0; phase < kPhases; ++phase)
        for (int k = 0; k < kTaps; ++k) {
            const double x = (k - kTaps / 2 + 1) - phase / double(kPhases);  // distance from the sample, in samples
            const double sinc = x == 0 ? 1.0 : std::sin(M_PI * x) / (M_PI * x);
            const double window = 0.5 + 0.5 * std::cos(M_PI * x / (kTaps / 2));
            taps[phase][k] = sinc * window;
        }
    const long frames = static_cast<long>(interleaved.size() / channels);
    double peak = 0;
    for (int ch = 0; ch < channels; ++ch)
        for (long i = 0; i < frames; ++i)
            for (int phase = 0; phase < kPhases; ++phase) {
                double y = 0;
                for (int k = 0; k < kTaps; ++k) {
                    const long at = i + k - kTaps / 2 + 1;
                    if (at >= 0 && at < frames) y += taps[phase][k] * interleaved[at * channels + ch];
                }
                peak = std::max(peak, std::fabs(y));
            }
    return peak > 0 ? 20.0 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

double monoFoldLossLu(const std::vector<float>& interleaved, int channels) {
    if (channels != 2) return 0.0;
    std::vector<float> folded(interleaved.size() / 2);
    for (size_t i = 0; i < folded.size(); ++i) folded[i] = 0.5f * (interleaved[2 * i] + interleaved[2 * i + 1]);
    return loudnessLufs(interleaved, 2) - loudnessLufs(folded, 1);
}

namespace {

void limit(std::vector<float>& interleaved, int channels, double ceiling) {
    const size_t frames = interleaved.size() / channels;
    if (frames == 0) return;
    std::vector<double> gain(frames, 1.0);
    for (size_t i = 0; i < frames; ++i) {
        double peak = 0;
        for (int ch = 0; ch < channels; ++ch) peak = std::max(peak, std::fabs(double(interleaved[i * channels + ch])));
        if (peak > ceiling) gain[i] = ceiling / peak;
    }
    // Backwards, the gain eases down ahead of each peak; forwards it recovers after it. Both
    // only ever lower the gain, so no sample ends over the ceiling.
    const double attack = 1.0 - std::exp(-1.0 / (0.0015 * synth::kRate));
    const double release = 1.0 - std::exp(-1.0 / (0.120 * synth::kRate));
    for (size_t i = frames - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + (1.0 - gain[i + 1]) * attack);
    for (size_t i = 1; i < frames; ++i) gain[i] = std::min(gain[i], gain[i - 1] + (1.0 - gain[i - 1]) * release);
    for (size_t i = 0; i < frames; ++i)
        for (int ch = 0; ch < channels; ++ch) interleaved[i * channels + ch] *= static_cast<float>(gain[i]);
}

void scale(std::vector<float>& interleaved, double g) {
    for (float& s : interleaved) s = static_cast<float>(s * g);
}

}  // namespace

void master(std::vector<float>& interleaved, int channels, Level level) {
    const double dryLufs = loudnessLufs(interleaved, channels);
    if (!std::isfinite(dryLufs)) return;
    const double ceiling = std::pow(10.0, level.peakDb / 20.0);
    const std::vector<float> dry = interleaved;
    double boost = 0;  // what limiting has cost so far, made up with more gain before it
    for (int round = 0; round < 6; ++round) {
        interleaved = dry;
        scale(interleaved, std::pow(10.0, (level.lufs - dryLufs + boost) / 20.0));
        limit(interleaved, channels, ceiling);
        const double shortBy = level.lufs - loudnessLufs(interleaved, channels);
        if (std::fabs(shortBy) < 0.1) break;
        boost += shortBy;
    }
}

}  // namespace sfx
