// Every shipped sound at its place in the mix: its loudness, its true peak (the wave between
// the samples as a speaker is driven with it, with headroom under full scale) and, for the
// stereo ones, what it keeps when the two sides are summed into one speaker.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sound_loudness.h"
#include "support/shipped_sound.h"

namespace {

using testsupport::Decoded;
using testsupport::shipped;

// A sample sitting at -1 dBFS may still swing over full scale between samples; a sample peak
// meter cannot see it.
TEST(SoundLevels, TruePeakSeesTheWaveBetweenTheSamples) {
    // A tone at a quarter of the sample rate, sampled 45 degrees off its crests: every sample
    // reads 0.707 of the wave's height.
    std::vector<float> offCrest;
    for (int i = 0; i < 4410; ++i) offCrest.push_back(static_cast<float>(0.8 * std::sin(M_PI / 2 * i + M_PI / 4)));
    EXPECT_NEAR(sfx::peakDbfs(offCrest), 20 * std::log10(0.8 * std::sqrt(0.5)), 0.01);
    EXPECT_NEAR(sfx::truePeakDbtp(offCrest, 1), 20 * std::log10(0.8), 0.3);
    // On its crests, the samples already hold the peak.
    std::vector<float> onCrest;
    for (int i = 0; i < 4410; ++i) onCrest.push_back(static_cast<float>(0.5 * std::sin(2 * M_PI * 1000 * i / 44100.0)));
    EXPECT_NEAR(sfx::truePeakDbtp(onCrest, 1), 20 * std::log10(0.5), 0.1);
    EXPECT_TRUE(std::isinf(sfx::truePeakDbtp(std::vector<float>(100, 0.0f), 2)));
}

TEST(SoundLevels, FoldingDownLosesWhatTheSidesCancel) {
    struct Case {
        const char* what;
        double rightGain;  // the right side is the left one times this
        double lossLu;
    };
    const std::vector<Case> cases = {
        {"the same on both sides", 1.0, 0.0},
        {"one side only", 0.0, 3.01},  // half the sides at half gain: -6 dB, heard from one speaker not two: +3
        {"opposite sides", -1.0, INFINITY},
    };
    for (const Case& c : cases) {
        std::vector<float> stereo;
        for (int i = 0; i < 44100; ++i) {
            const float s = static_cast<float>(0.3 * std::sin(2 * M_PI * 997 * i / 44100.0));
            stereo.push_back(s);
            stereo.push_back(static_cast<float>(s * c.rightGain));
        }
        if (std::isinf(c.lossLu))
            EXPECT_TRUE(std::isinf(sfx::monoFoldLossLu(stereo, 2))) << c.what;
        else
            EXPECT_NEAR(sfx::monoFoldLossLu(stereo, 2), c.lossLu, 0.05) << c.what;
    }
    EXPECT_EQ(sfx::monoFoldLossLu(std::vector<float>(100, 0.2f), 1), 0.0);
}

struct Placed {
    const char* name;
    double lufs;       // where it sits in the mix
    double ceilingDb;  // its true peak stays under this
};

// The mix as shipped. Effects keep 5.5 dB of headroom, the music more, so that the bleep and
// the blows stand out over it.
const std::vector<Placed> kMix = {
    {"gameboyRocker", -21.0, -8.5}, {"titleJingle", -16.0, -3.0},  {"explosion01", -21.5, -7.5},
    {"explosion02", -21.5, -7.5},   {"explosion03", -21.5, -7.5},  {"bossExplosion", -13.0, -4.0},
    {"sfxJab", -17.7, -5.5},        {"sfxCross", -16.4, -5.5},     {"sfxUppercut", -16.2, -5.5},
    {"metalDoing", -17.0, -5.5},    {"bossPunch", -16.3, -5.5},    {"bossCounter", -15.0, -5.5},
    {"thud", -16.7, -5.5},          {"botShoot", -17.0, -5.5},     {"steam", -17.2, -5.5},
    {"emergency", -14.5, -5.5},     {"bleep", -20.9, -5.5},        {"robotBlaf", -15.4, -5.5},
    {"ow", -16.0, -5.5},
};

TEST(SoundLevels, EachSoundHasItsLoudnessItsHeadroomAndSurvivesMono) {
    std::printf("[ measured ] %-14s %7s %7s %10s\n", "sound", "LUFS", "dBTP", "mono loss");
    for (const Placed& p : kMix) {
        const Decoded& d = shipped(p.name);
        const double lufs = sfx::loudnessLufs(d.samples, d.channels);
        const double truePeak = sfx::truePeakDbtp(d.samples, d.channels);
        const double foldLoss = sfx::monoFoldLossLu(d.samples, d.channels);
        std::printf("[ measured ] %-14s %7.1f %7.1f %10.1f\n", p.name, lufs, truePeak, foldLoss);
        EXPECT_NEAR(lufs, p.lufs, 0.5) << p.name;
        EXPECT_LE(truePeak, p.ceilingDb) << p.name;
        EXPECT_LE(truePeak, -1.0) << p.name;  // headroom for the converter on every sound
        EXPECT_LE(foldLoss, 1.0) << p.name << " thins out through one speaker";
    }
}

}  // namespace
