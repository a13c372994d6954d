// Blows and impacts: the three punches of the chain from light to heavy, a punch ringing off
// a blocking guard, the boss's thump and buzzing counter, and the new robot's landing.

#include <cmath>

#include "catalog.h"
#include "sound_dsp.h"

namespace {

using namespace sfx;
using synth::Buffer;

struct Partial {
    double hz, halfLife, level;
};

// Struck metal: a handful of inharmonic sine partials, each dying away at its own rate.
Buffer ring(double seconds, const std::vector<Partial>& partials, double sag = 0) {
    Buffer out = synth::silence(seconds);
    for (const Partial& p : partials) {
        // A struck plate starts a little sharp and settles: the "doing" in the clang.
        Buffer s = sine(seconds, glide(p.hz * (1 + sag), p.hz, 0.04));
        shape(s, hit(0.0005, p.halfLife));
        synth::mixInto(out, s, 0, p.level);
    }
    return out;
}

// A low sine body whose pitch drops fast: what makes a blow feel heavy.
Buffer thump(double seconds, double from, double to, double halfLife) {
    Buffer b = sine(seconds, glide(from, to, halfLife * 0.6));
    shape(b, hit(0.0008, halfLife));
    return b;
}

Buffer filteredNoise(double seconds, uint64_t seed, Filter mode, double hz, double q, double halfLife) {
    Buffer b = whiteNoise(seconds, seed);
    svf(b, mode, [hz](double) { return hz; }, q);
    shape(b, hit(0.0005, halfLife));
    return b;
}

// Mono body in the centre with noise that differs a little between the two sides.
std::vector<float> stereoHit(const Buffer& body, const Buffer& noiseLeft, const Buffer& noiseRight,
                             double noiseLevel, double peakDb) {
    Buffer left = body, right = body;
    synth::mixInto(left, noiseLeft, 0, noiseLevel);
    synth::mixInto(right, noiseRight, 0, noiseLevel);
    return finishStereo(left, right, peakDb);
}

// Each blow is long enough for its ring to die away by itself: a tail cut off while still
// audible clicks the ear out of the fight.
//
// The three punches of the chain each have their own shape, built the same way: a click of a
// few milliseconds where metal meets metal, then a body that decays over a few tens of
// milliseconds. The jab is a small, bright tock; the cross a deeper, fuller slap; the
// uppercut adds a low thump whose pitch falls away under the crunch, and the rush of air.

// The contact: bright noise that dies within `seconds`.
Buffer click(double seconds, uint64_t seed, double hz) {
    Buffer b = whiteNoise(seconds + 0.002, seed);
    svf(b, Filter::HighPass, [hz](double) { return hz; }, 0.7);
    shape(b, [seconds](double t) { return std::max(0.0, 1.0 - t / seconds); });
    return b;
}

// A resonant knock: a tone and noise filtered around the same pitch, held for the few
// milliseconds the fist stays in contact, then dying away with time constant `decay`.
Buffer knock(double seconds, uint64_t seed, double hz, double q, double hold, double decay) {
    Buffer b = whiteNoise(seconds, seed);
    svf(b, Filter::BandPass, [hz](double) { return hz; }, q);
    synth::gain(b, 2.0);
    synth::mixInto(b, sine(seconds, glide(hz * 1.2, hz * 0.85, decay)), 0, 0.8);
    shape(b, [hold, decay](double t) { return std::min(1.0, t / 0.0005) * (t < hold ? 1.0 : std::exp(-(t - hold) / decay)); });
    return b;
}

// Both sides carry the blow; the click alone differs a little between them, a touch of width
// that folds down to one speaker without loss.
std::vector<float> punch(Buffer body, double clickSeconds, double clickHz, double clickLevel, uint64_t seed,
                         double peakDb) {
    Buffer left = body, right = body;
    synth::mixInto(left, click(clickSeconds, seed, clickHz), 0, clickLevel);
    synth::mixInto(right, click(clickSeconds, seed + 1, clickHz), 0, clickLevel * 0.8);
    synth::mixInto(right, click(clickSeconds, seed, clickHz), 0, clickLevel * 0.2);
    return finishStereo(left, right, peakDb, 0.002);
}

std::vector<float> jab() {
    const double s = 0.22;
    Buffer body = knock(s, 11, 1300, 2.5, 0.006, 0.03);
    synth::mixInto(body, knock(s, 12, 560, 1.8, 0.006, 0.025), 0, 0.7);
    saturate(body, 2.4);
    return punch(body, 0.0022, 3500, 0.4, 13, -4.0);
}

std::vector<float> cross() {
    const double s = 0.32;
    Buffer body = knock(s, 21, 360, 1.6, 0.008, 0.045);
    synth::mixInto(body, knock(s, 22, 860, 2.0, 0.008, 0.035), 0, 0.7);
    saturate(body, 2.6);
    return punch(body, 0.0035, 2600, 0.35, 23, -3.0);
}

std::vector<float> uppercut() {
    const double s = 0.6;
    Buffer body = knock(s, 31, 260, 1.4, 0.01, 0.06);
    synth::mixInto(body, knock(s, 32, 640, 2.0, 0.01, 0.04), 0, 0.5);
    // The heaviest of the three: a low thump sinking from 150 Hz towards 40 under the crunch.
    synth::mixInto(body, thump(s, 150, 40, 0.05), 0, 1.1);
    saturate(body, 3.2);
    // The rush of air after it: a band of noise sweeping up as the victim is lifted, the same
    // on both sides.
    Buffer whoosh = whiteNoise(0.2, 35);
    svf(whoosh, Filter::BandPass, [](double t) { return 700 * std::exp(t * 9); }, 2.2);
    shape(whoosh, [](double t) { return std::min(1.0, t / 0.02) * std::exp(-t / 0.05); });
    synth::mixInto(body, whoosh, synth::samplesFor(0.04), 0.35);
    return punch(body, 0.005, 2000, 0.3, 33, -2.0);
}

std::vector<float> metalDoing() {
    const double s = 1.0;
    // Two partials a few hertz apart beat against each other: the clang wobbles as it rings. The
    // ring is the same on both sides, so it does not cancel out in mono; only the strike's
    // sparkle differs.
    const double base[2] = {625, 625};
    Buffer sides[2];
    for (int side = 0; side < 2; ++side) {
        const double f = base[side];
        sides[side] = ring(s, {{f, 0.16, 0.6}, {f * 1.007, 0.15, 0.35}, {f * 2.76, 0.08, 0.35},
                               {f * 5.40, 0.04, 0.2}, {f * 8.93, 0.02, 0.12}},
                           0.05);
        synth::mixInto(sides[side], filteredNoise(0.02, 40 + side, Filter::HighPass, 3000, 0.7, 0.002), 0,
                       0.8);
    }
    fadeTail(sides[0], 0.3);
    fadeTail(sides[1], 0.3);
    return finishStereo(sides[0], sides[1], -3.0);
}

std::vector<float> bossPunch() {
    const double s = 0.9;
    Buffer body = thump(s, 125, 34, 0.11);
    synth::mixInto(body, ring(s, {{182, 0.09, 0.3}, {291, 0.07, 0.2}, {433, 0.05, 0.14}}), 0);
    Buffer grit = lfsrNoise(s, glide(5000, 900, 0.05));
    svf(grit, Filter::LowPass, [](double) { return 900.0; }, 0.8);
    shape(grit, hit(0.001, 0.035));
    synth::mixInto(body, grit, 0, 0.7);
    saturate(body, 2.6);
    fadeTail(body, 0.2);
    return stereoHit(body, filteredNoise(s, 51, Filter::LowPass, 1500, 0.7, 0.03),
                     filteredNoise(s, 52, Filter::LowPass, 1400, 0.7, 0.03), 0.8, -2.0);
}

std::vector<float> bossCounter() {
    const double s = 0.28;
    // A sharp electric buzz: a low saw and a fifth above, chopped by a fast gate and driven hard.
    Buffer buzz = osc(synth::Wave::Saw, s, glide(196, 98, 0.015));
    Buffer fifth = osc(synth::Wave::Square, s, glide(294, 147, 0.015), 0.3);
    synth::mixInto(buzz, fifth, 0, 0.6);
    Buffer gate = osc(synth::Wave::Square, s, [](double) { return 38.0; }, 0.6);
    for (size_t i = 0; i < buzz.size(); ++i) buzz[i] *= 0.65f + 0.35f * gate[i];
    svf(buzz, Filter::LowPass, [](double) { return 3200.0; }, 1.4);
    saturate(buzz, 3.0);
    shape(buzz, [s](double t) { return std::min(1.0, t / 0.002) * (t > s - 0.06 ? (s - t) / 0.06 : 1.0); });
    // The fifth leans a little to the right: a wide, nasty edge that still sums whole in mono.
    Buffer left = buzz, right = buzz;
    synth::mixInto(right, fifth, 0, 0.15);
    return finishStereo(left, right, -7.0);
}

std::vector<float> thud() {
    const double s = 0.6;
    Buffer body = thump(s, 100, 38, 0.075);
    Buffer dirt = filteredNoise(s, 61, Filter::LowPass, 520, 0.7, 0.045);
    synth::mixInto(body, dirt, 0, 1.4);
    // Joints and plates settling a moment after the feet hit the floor.
    synth::mixInto(body, ring(0.12, {{340, 0.025, 0.15}, {560, 0.02, 0.1}}), synth::samplesFor(0.05));
    saturate(body, 1.6);
    fadeTail(body, 0.15);
    return stereoHit(body, filteredNoise(s, 62, Filter::BandPass, 900, 0.8, 0.02),
                     filteredNoise(s, 63, Filter::BandPass, 850, 0.8, 0.02), 0.3, -3.0);
}

const RegisterSound jabSound({"Music/sfxJab.ogg", 2, jab, {-17.6, -7.0}});
const RegisterSound crossSound({"Music/sfxCross.ogg", 2, cross, {-16.4, -7.0}});
const RegisterSound uppercutSound({"Music/sfxUppercut.ogg", 2, uppercut, {-16.1, -7.0}});
const RegisterSound doingSound({"Music/metalDoing.ogg", 2, metalDoing, {-17.0, -7.0}});
const RegisterSound bossPunchSound({"Music/bossPunch.ogg", 2, bossPunch, {-15.0, -7.0}});
const RegisterSound counterSound({"Music/bossCounter.ogg", 2, bossCounter, {-15.0, -7.0}});
const RegisterSound thudSound({"Music/thud.ogg", 2, thud, {-16.0, -7.0}});

}  // namespace
