// The machines' noises: the robot's energy shot, the boss's steam vents, the alarm when the
// boss is destroyed, and the bleep of a new on-screen message.

#include <cmath>

#include "catalog.h"
#include "sound_dsp.h"

namespace {

using namespace sfx;
using synth::Buffer;

// Rising zap: a pulse sweeping up through three octaves, warbling fast, with electric sizzle.
// The zap itself is the same on both sides, two voices a hair apart beating inside it, so it
// folds to one speaker whole; only the sizzle differs from side to side.
std::vector<float> botShoot() {
    const double s = 0.34;
    Buffer zap = synth::silence(s);
    for (const double detune : {0.994, 1.012}) {
        auto sweep = [detune](double t) {
            const double rise = 170 * std::pow(2.0, 3.6 * std::min(1.0, t / 0.24));
            return detune * rise * (1 + 0.07 * std::sin(2 * M_PI * 42 * t));
        };
        Buffer voice = osc(synth::Wave::Square, s, sweep, 0.3);
        Buffer sub = osc(synth::Wave::Saw, s, [&](double t) { return sweep(t) / 2; });
        synth::mixInto(voice, sub, 0, 0.5);
        svf(voice, Filter::LowPass, [&](double t) { return std::min(9000.0, 4 * sweep(t)); }, 1.5);
        synth::mixInto(zap, voice, 0, 0.6);
    }
    Buffer sides[2];
    for (int side = 0; side < 2; ++side) {
        sides[side] = zap;
        Buffer sizzle = whiteNoise(s, 70 + side);
        svf(sizzle, Filter::HighPass, [](double) { return 5000.0; }, 0.7);
        shape(sizzle, hit(0.001, 0.05));  // the crackle of the charge leaving the arm
        synth::mixInto(sides[side], sizzle, 0, 0.3);
        shape(sides[side], [s](double t) {
            const double in = std::min(1.0, t / 0.004);
            const double out = t > 0.2 ? std::exp2(-(t - 0.2) / 0.03) : 1.0;
            return in * out * (0.7 + 0.3 * std::min(1.0, t / 0.15)) * (t > s - 0.01 ? (s - t) / 0.01 : 1);
        });
    }
    return finishStereo(sides[0], sides[1], -4.0);
}

// A vent blowing off: a hiss that bursts, holds and thins out. Most of the hiss is one jet
// heard on both sides; a little of each side's own keeps it wide without losing it in mono.
std::vector<float> steam() {
    const double s = 0.6;
    auto hissOf = [s](uint64_t seed) {
        Buffer hiss = whiteNoise(s, 80 + seed);
        svf(hiss, Filter::HighPass, glide(1500, 3200, 0.2), 0.7);
        Buffer jet = whiteNoise(s, 90 + seed);
        svf(jet, Filter::BandPass, glide(4500, 6800, 0.3), 1.4);
        synth::mixInto(hiss, jet, 0, 0.8);
        return hiss;
    };
    const Buffer shared = hissOf(0);
    Buffer sides[2];
    for (int side = 0; side < 2; ++side) {
        Buffer hiss = shared;
        synth::gain(hiss, 0.85f);
        synth::mixInto(hiss, hissOf(1 + side), 0, 0.42);
        shape(hiss, [](double t) {
            const double burst = std::min(1.0, t / 0.025);
            const double body = 0.55 + 0.45 * std::exp(-t / 0.06);  // the first puff is loudest
            const double fall = t > 0.2 ? std::exp(-(t - 0.2) / 0.12) : 1.0;
            return burst * body * fall;
        });
        sides[side] = hiss;
    }
    fadeTail(sides[0], 0.1);
    fadeTail(sides[1], 0.1);
    return finishStereo(sides[0], sides[1], -6.0);
}

// Alarm: four rising whoops, each starting on the opposite side to the last.
std::vector<float> emergency() {
    const double whoop = 0.48, gap = 0.02;
    Buffer left = synth::silence(2.0), right = synth::silence(2.0);
    for (int i = 0; i < 4; ++i) {
        auto pitch = [](double t) { return 380 * std::pow(2.0, 1.35 * std::min(1.0, t / 0.42)); };
        Buffer w = osc(synth::Wave::Square, whoop, pitch, 0.5);
        Buffer low = osc(synth::Wave::Triangle, whoop, [&](double t) { return pitch(t) / 2; });
        synth::mixInto(w, low, 0, 0.8);
        svf(w, Filter::LowPass, [](double) { return 2800.0; }, 1.0);
        shape(w, [whoop](double t) {
            return std::min(1.0, t / 0.015) * (t > whoop - 0.04 ? std::max(0.0, (whoop - t) / 0.04) : 1.0);
        });
        pan(left, right, w, i % 2 ? 0.3 : -0.3, 1.0, synth::samplesFor(i * (whoop + gap)));
    }
    left.resize(synth::samplesFor(2.0));
    right.resize(synth::samplesFor(2.0));
    return finishStereo(left, right, -4.0);
}

// Two quick notes up a fourth: a message has arrived. A narrow pulse struck hard and let go
// is thin and bright, so it cuts through the music's fuller square voices and carries
// further than its loudness says, without standing out among the blows.
std::vector<float> bleep() {
    Buffer b = synth::silence(0.12);
    const double notes[2] = {1568, 2093};
    for (int i = 0; i < 2; ++i) {
        Buffer n = osc(synth::Wave::Square, 0.05, [f = notes[i]](double) { return f; }, 0.125);
        shape(n, [](double t) { return std::min(1.0, t / 0.001) * std::exp2(-t / 0.004) * std::min(1.0, (0.05 - t) / 0.005); });
        synth::mixInto(b, n, synth::samplesFor(0.055 * i));
    }
    svf(b, Filter::LowPass, [](double) { return 9000.0; }, 0.7);
    Buffer left = b, right = b;
    return finishStereo(left, right, -9.0);
}

const RegisterSound shootSound({"Music/botShoot.ogg", 2, botShoot, {-17.0, -7.0}});
const RegisterSound steamSound({"Music/steam.ogg", 2, steam, {-17.0, -7.0}});
const RegisterSound emergencySound({"Music/emergency.ogg", 2, emergency, {-14.5, -7.0}});
const RegisterSound bleepSound({"Music/bleep.ogg", 2, bleep, {-20.8, -5.0}});

}  // namespace
