// The booms: three different explosions for destroyed enemies (mono, so the mixer can place
// them) and the long, deep blast of the boss going up. An enemy goes up in a roll of puffs, up
// to eight 90 ms apart, so each puff dies quickly: long tails would pile up under the next.

#include "catalog.h"
#include "sound_dsp.h"

namespace {

using namespace sfx;
using synth::Buffer;

struct Blast {
    double seconds;
    double brightHz, darkHz, filterTau;  // the noise's low-pass falls from bright to dark
    double noiseHalfLife;
    double thumpFrom, thumpTo, thumpHalfLife;
    double thumpGain;
};

// One explosion: a burst of noise whose top closes down while it decays, over a sine thump
// that drops in pitch.
Buffer blast(const Blast& p, uint64_t seed) {
    Buffer noise = whiteNoise(p.seconds, seed);
    svf(noise, Filter::LowPass, glide(p.brightHz, p.darkHz, p.filterTau), 0.9);
    shape(noise, hit(0.002, p.noiseHalfLife));
    Buffer thump = sine(p.seconds, glide(p.thumpFrom, p.thumpTo, p.thumpHalfLife * 0.8));
    shape(thump, hit(0.001, p.thumpHalfLife));
    synth::mixInto(noise, thump, 0, p.thumpGain);
    return noise;
}

// Short, bright ticks scattered over the tail: debris and burning bits.
void crackle(Buffer& b, uint64_t seed, int count, double from, double to, double level) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double at = rng.range(from, to);
        Buffer tick = whiteNoise(rng.range(0.003, 0.009), seed * 131 + i);
        svf(tick, Filter::BandPass, [](double) { return 2600.0; }, 1.2);
        shape(tick, hit(0.0006, 0.002));
        const double fade = 1 - (at - from) / (to - from);
        synth::mixInto(b, tick, synth::samplesFor(at), level * fade * rng.range(0.4, 1.0));
    }
}

// The handheld's noise channel clocked low: a gritty rumble under the bigger booms.
Buffer rumble(double seconds, double clockFrom, double clockTo, double halfLife) {
    Buffer r = lfsrNoise(seconds, glide(clockFrom, clockTo, seconds / 3));
    svf(r, Filter::LowPass, [](double) { return 600.0; }, 0.7);
    shape(r, hit(0.01, halfLife));
    return r;
}

std::vector<float> explosion01() {
    Buffer b = blast({0.75, 5200, 220, 0.11, 0.07, 120, 38, 0.06, 0.9}, 101);
    Buffer crack = lfsrNoise(0.03, [](double) { return 60000.0; });
    shape(crack, hit(0.0005, 0.007));
    synth::mixInto(b, crack, 0, 0.45);
    saturate(b, 1.8);
    fadeTail(b, 0.12);
    return finishMono(b, -3.0);
}

std::vector<float> explosion02() {
    Buffer b = blast({0.9, 3200, 150, 0.2, 0.1, 95, 30, 0.08, 1.0}, 202);
    synth::mixInto(b, rumble(0.9, 2400, 350, 0.12), 0, 0.35);
    // A second, smaller burst just after the first: a fuel tank going too.
    Buffer second = blast({0.6, 2600, 180, 0.12, 0.1, 80, 34, 0.08, 0.6}, 203);
    synth::mixInto(b, second, synth::samplesFor(0.13), 0.55);
    b.resize(synth::samplesFor(0.9));
    saturate(b, 1.5);
    fadeTail(b, 0.15);
    return finishMono(b, -3.0);
}

std::vector<float> explosion03() {
    Buffer b = whiteNoise(0.6, 303);
    svf(b, Filter::BandPass, glide(4200, 450, 0.09), 0.8);
    shape(b, hit(0.001, 0.065));
    synth::gain(b, 1.6);
    Buffer thump = sine(0.6, glide(150, 48, 0.045));
    shape(thump, hit(0.001, 0.06));
    synth::mixInto(b, thump, 0, 0.8);
    crackle(b, 304, 26, 0.04, 0.5, 0.5);
    saturate(b, 1.6);
    fadeTail(b, 0.1);
    return finishMono(b, -3.0);
}

std::vector<float> bossExplosion() {
    const double seconds = 2.0;
    Buffer left = synth::silence(seconds), right = synth::silence(seconds);
    // The core: long, dark, slightly different noise on each side for width.
    for (int side = 0; side < 2; ++side) {
        Buffer core = blast({seconds, 4200, 110, 0.35, 0.32, 72, 24, 0.5, 1.1}, 400 + side);
        pan(left, right, core, side ? 0.5 : -0.5, 0.8);
    }
    pan(left, right, rumble(seconds, 1600, 180, 0.55), 0, 0.45);
    // Chained blasts bursting from the body, left and right.
    const double at[] = {0.22, 0.48, 0.8, 1.1};
    for (int i = 0; i < 4; ++i) {
        Buffer burst = blast({0.7, 3800, 200, 0.1, 0.09, 110, 40, 0.07, 0.8}, 410 + i);
        pan(left, right, burst, i % 2 ? 0.6 : -0.6, 0.75 - 0.12 * i, synth::samplesFor(at[i]));
    }
    Buffer debris = synth::silence(seconds);
    crackle(debris, 420, 60, 0.1, 1.6, 0.4);
    pan(left, right, debris, 0.2);
    left.resize(synth::samplesFor(seconds));
    right.resize(synth::samplesFor(seconds));
    saturate(left, 1.4);
    saturate(right, 1.4);
    fadeTail(left, 0.4);
    fadeTail(right, 0.4);
    return finishStereo(left, right, -2.5);
}


const RegisterSound e1({"Music/explosion01.ogg", 1, explosion01, {-21.5, -9.0}});
const RegisterSound e2({"Music/explosion02.ogg", 1, explosion02, {-21.5, -9.0}});
const RegisterSound e3({"Music/explosion03.ogg", 1, explosion03, {-21.5, -9.0}});
const RegisterSound boss({"Music/bossExplosion.ogg", 2, bossExplosion, {-13.0, -4.0}});

}  // namespace
