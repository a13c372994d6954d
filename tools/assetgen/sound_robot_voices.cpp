// Robot voices: the Bottweiller's bark and the hero's yelp when its blast fizzles out. A buzzy
// source is shaped by moving vowel formants, then ring-modulated and crushed so it sounds
// spoken by a machine.

#include <cmath>

#include "catalog.h"
#include "sound_dsp.h"

namespace {

using namespace sfx;
using synth::Buffer;

// Buzz through two formant filters whose centres follow the vowel.
Buffer vowel(double seconds, const Curve& pitch, const Curve& f1, const Curve& f2) {
    Buffer source = osc(synth::Wave::Saw, seconds, pitch);
    Buffer first = source, second = source;
    svf(first, Filter::BandPass, f1, 6);
    svf(second, Filter::BandPass, f2, 8);
    synth::mixInto(first, second, 0, 0.6);
    return first;
}

void robotise(Buffer& b, double ringHz, double crushHz, int levels) {
    Buffer carrier = sine(b.size() / double(synth::kRate), [ringHz](double) { return ringHz; });
    for (size_t i = 0; i < b.size(); ++i) b[i] *= 0.55f + 0.45f * carrier[i];
    crush(b, crushHz, levels);
    svf(b, Filter::LowPass, [](double) { return 7500.0; }, 0.7);
}

// "Blaf": a plosive, an open vowel that jumps up and falls, and a breathy tail.
std::vector<float> robotBlaf() {
    const double s = 0.3;
    auto pitch = [](double t) { return t < 0.03 ? 190 + 3300 * t : 290 * std::exp(-(t - 0.03) * 3.2); };
    auto f1 = [](double t) { return t < 0.03 ? 350 + 15000 * t : 800 - 900 * std::max(0.0, t - 0.1); };
    auto f2 = [](double t) { return 1150 + 1200 * std::min(t, 0.12); };
    Buffer b = vowel(s, pitch, f1, f2);
    shape(b, [](double t) {
        const double open = std::min(1.0, t / 0.008);
        return open * (t < 0.12 ? 1.0 : std::exp2(-(t - 0.12) / 0.025));
    });
    synth::gain(b, 1.0 / std::max(1e-6, peakOf(b)));
    auto breathOf = [s](uint64_t seed) {
        Buffer breath = whiteNoise(s, seed);
        svf(breath, Filter::HighPass, [](double) { return 2800.0; }, 0.7);
        shape(breath, [](double t) { return t < 0.13 ? 0 : std::exp2(-(t - 0.13) / 0.03) * std::min(1.0, (t - 0.13) / 0.01); });
        return breath;
    };
    Buffer pop = lfsrNoise(0.02, [](double) { return 9000.0; });
    shape(pop, hit(0.0005, 0.004));
    synth::mixInto(b, pop, 0, 0.35);
    robotise(b, 62, 9000, 24);
    saturate(b, 1.5);
    // The voice itself is the same on both sides, so the bark loses nothing through one
    // speaker; only the breath after it differs a little, for width.
    Buffer left = b, right = b;
    synth::mixInto(left, breathOf(100), 0, 0.25);
    synth::mixInto(right, breathOf(101), 0, 0.25);
    return finishStereo(left, right, -3.5);
}

// "Ow!": a yelp that leaps up and sinks while the mouth closes from "o" to "oo".
std::vector<float> ow() {
    const double s = 0.36;
    auto pitch = [](double t) { return t < 0.05 ? 330 + 4600 * t : 560 * std::exp(-(t - 0.05) * 2.6); };
    auto f1 = [](double t) { return 560 - 700 * std::min(t, 0.3); };
    auto f2 = [](double t) { return 980 - 900 * std::min(t, 0.3); };
    Buffer b = vowel(s, pitch, f1, f2);
    shape(b, [s](double t) {
        return std::min(1.0, t / 0.012) * (t < 0.2 ? 1.0 : std::max(0.0, 1 - (t - 0.2) / (s - 0.2)));
    });
    robotise(b, 47, 11000, 32);
    saturate(b, 1.3);
    // One voice, the same on both sides: a yelp must not thin out through one speaker.
    Buffer left = b, right = b;
    return finishStereo(left, right, -7.0);
}

const RegisterSound blafSound({"Music/robotBlaf.ogg", 2, robotBlaf, {-14.0, -7.0}});
const RegisterSound owSound({"Music/ow.ogg", 2, ow, {-16.0, -7.0}});

}  // namespace
