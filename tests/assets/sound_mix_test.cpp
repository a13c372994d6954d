// The shipped sounds sit together in one mix: blows, alarms and explosions at about the same
// loudness, the UI bleep under them but over the music, blows that land at once and ring out,
// and music that loops without sagging.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "sound_loudness.h"
#include "support/shipped_sound.h"

namespace {

using testsupport::Decoded;
using testsupport::shipped;

const std::vector<std::string> kEffects = {"sfxJab",   "sfxCross", "sfxUppercut", "metalDoing", "bossPunch",
                                           "bossCounter", "thud",  "botShoot",    "steam",      "emergency",
                                           "robotBlaf",   "ow"};

// Explosions are never heard alone: a destroyed enemy goes up in a roll of puffs, three 250 ms
// apart for a droid or the robot, eight 90 ms apart for the dog, each puff one of the three
// explosions at random. The roll is what must sit with the other effects.
std::vector<float> explosionRoll(int puffs, int apartMs) {
    const char* names[] = {"explosion01", "explosion02", "explosion03"};
    std::vector<float> roll;
    for (int i = 0; i < puffs; ++i) {
        const Decoded& puff = shipped(names[i % 3]);
        const size_t at = static_cast<size_t>(i) * apartMs * 441 / 10;
        roll.resize(std::max(roll.size(), 2 * (at + puff.frames())), 0.0f);
        for (size_t f = 0; f < puff.frames(); ++f)
            for (int side = 0; side < 2; ++side) roll[2 * (at + f) + side] += puff.at(f, side);
    }
    return roll;
}

double lufs(const std::string& name) {
    const Decoded& d = shipped(name);
    return sfx::loudnessLufs(d.samples, d.channels);
}

TEST(SoundMix, EffectsShareOneLoudnessAndTheBleepSitsUnderThem) {
    for (const std::string& name : kEffects) {
        const double level = lufs(name);
        EXPECT_GE(level, -18.0) << name;
        EXPECT_LE(level, -14.0) << name;
        EXPECT_LE(sfx::peakDbfs(shipped(name).samples), -5.0) << name;  // -7 as made; the codec adds a little
    }
    for (const auto& [puffs, apartMs] : {std::pair{3, 250}, std::pair{8, 90}}) {
        const std::vector<float> roll = explosionRoll(puffs, apartMs);
        EXPECT_GE(sfx::loudnessLufs(roll, 2), -18.0) << puffs << " puffs";
        EXPECT_LE(sfx::loudnessLufs(roll, 2), -13.0) << puffs << " puffs";  // the dog's death may boom
        std::printf("[ measured ] %d explosion puffs %d ms apart: %.1f LUFS\n", puffs, apartMs, sfx::loudnessLufs(roll, 2));
    }
    // The bark warns of a lunge: never quieter than the blows around it.
    for (const char* blow : {"sfxJab", "sfxCross", "sfxUppercut", "thud"}) EXPECT_GE(lufs("robotBlaf"), lufs(blow)) << blow;
    // A menu bleep is not an event in the fight.
    for (const std::string& name : kEffects) EXPECT_LE(lufs("bleep"), lufs(name) - 3.0) << name;
    EXPECT_LE(lufs("gameboyRocker"), -19.0);  // the music sits under the fight
}

// A message arrives while the music plays: its bleep must be heard over it, as loud as the
// music and striking above the music's own peaks.
TEST(SoundMix, TheBleepIsHeardOverTheMusic) {
    const Decoded& bleep = shipped("bleep");
    const Decoded& music = shipped("gameboyRocker");
    EXPECT_GE(lufs("bleep"), lufs("gameboyRocker") - 0.2);
    EXPECT_GE(sfx::truePeakDbtp(bleep.samples, bleep.channels), sfx::truePeakDbtp(music.samples, music.channels) + 1.0);
}

// A blow is heard the moment it lands, and rings out by itself before its file ends.
TEST(SoundMix, BlowsHitAtOnceAndRingOut) {
    for (const char* name : {"sfxJab", "sfxCross", "sfxUppercut", "metalDoing", "bossPunch", "thud"}) {
        const Decoded& d = shipped(name);
        const size_t ms = 441 / 10, window = 10 * ms;
        ASSERT_GT(d.frames(), 4 * window) << name;
        std::vector<double> power(d.frames() / window, 0.0);  // per 10 ms
        double peak = 0;
        for (size_t i = 0; i < power.size() * window; ++i)
            for (int side = 0; side < 2; ++side) {
                const double s = d.at(i, side);
                power[i / window] += s * s;
                peak = std::max(peak, std::fabs(s));
            }
        // Its first 10 ms are about as loud as any: no wind-up before the impact.
        const double loudest = *std::max_element(power.begin(), power.end());
        EXPECT_GT(10 * std::log10(power[0] / loudest), -3.0) << name << " starts quieter than it gets";
        const double tailDb = 10 * std::log10(std::max(power.back() / (2.0 * window), 1e-20)) - 20 * std::log10(peak);
        EXPECT_LT(tailDb, -40.0) << name << " is cut off " << tailDb << " dB under its peak";
    }
}

// The music loops for the whole game: its first bars carry on at the energy of the rest, so
// the loop point does not sag.
TEST(SoundMix, TheMusicDoesNotSagWhereItLoops) {
    const Decoded& music = shipped("gameboyRocker");
    const size_t fourBars = 4 * 44100 * 16 / 10;
    const std::vector<float> opening(music.samples.begin(), music.samples.begin() + fourBars * 2);
    EXPECT_GT(sfx::loudnessLufs(opening, 2), sfx::loudnessLufs(music.samples, 2) - 2.0);
}

}  // namespace
