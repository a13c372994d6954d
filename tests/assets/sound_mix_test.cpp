// The shipped sounds sit together in one mix: blows, alarms and explosions at about the same
// loudness, the UI bleep under them, blows that land at once and ring out, and music that
// loops without sagging.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "assets/embedded_files.h"
#include "platform/embedded_store.h"
#include "platform/ogg_decode.h"
#include "sound_loudness.h"

namespace {

struct Decoded {
    int channels = 0;
    std::vector<float> samples;  // interleaved, as shipped

    size_t frames() const { return samples.size() / channels; }
    float at(size_t frame, int side) const {  // a mono sound plays on both sides
        return frame < frames() ? samples[frame * channels + (channels == 2 ? side : 0)] : 0.0f;
    }
};

const Decoded& shipped(const std::string& name) {
    static std::map<std::string, Decoded> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    static const bool registered = (registerEmbeddedFiles(), true);
    (void)registered;
    const platform::EmbeddedFile file = platform::FindEmbeddedFile("incbin::Music/" + name + ".ogg", "sound");
    platform::OggStream stream(file.bytes, file.size);
    Decoded d;
    d.channels = stream.Channels();
    for (std::int16_t s : stream.DecodeAll()) d.samples.push_back(s / 32768.0f);
    return cache.emplace(name, std::move(d)).first->second;
}

const std::vector<std::string> kEffects = {
    "explosion01", "explosion02", "explosion03", "sfxJab",  "sfxCross",   "sfxUppercut", "metalDoing",
    "bossPunch",   "bossCounter", "thud",        "botShoot", "steam",     "emergency",   "robotBlaf", "ow"};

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
    // The bark warns of a lunge: never quieter than the blows around it.
    for (const char* blow : {"sfxJab", "sfxCross", "sfxUppercut", "thud"}) EXPECT_GE(lufs("robotBlaf"), lufs(blow)) << blow;
    // A menu bleep is not an event in the fight.
    for (const std::string& name : kEffects) EXPECT_LE(lufs("bleep"), lufs(name) - 3.0) << name;
    EXPECT_LE(lufs("gameboyRocker"), -19.0);  // the music sits under the fight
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
