// The loudness meter against figures broadcast meters agree on, and the mastering that sets
// every sound by it.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sound_loudness.h"

namespace {

std::vector<float> sine(double seconds, double hz, double amplitude, int channels, bool leftOnly = false) {
    const int frames = static_cast<int>(seconds * 44100);
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
        const float s = static_cast<float>(amplitude * std::sin(2 * M_PI * hz * i / 44100.0));
        out.push_back(s);
        if (channels == 2) out.push_back(leftOnly ? 0.0f : s);
    }
    return out;
}

TEST(Loudness, ReadsWhatBroadcastMetersRead) {
    // A full-scale 997 Hz tone in one channel is -3.01 LUFS by definition.
    EXPECT_NEAR(sfx::loudnessLufs(sine(2, 997, 1.0, 2, true), 2), -3.01, 0.05);
    // In both, 3 dB louder; a mono sound is heard from both speakers, so it reads the same.
    EXPECT_NEAR(sfx::loudnessLufs(sine(2, 997, 1.0, 2), 2), 0.0, 0.05);
    EXPECT_NEAR(sfx::loudnessLufs(sine(2, 997, 1.0, 1), 1), 0.0, 0.05);
    // 20 dB down reads 20 LU down; a 100 Hz rumble counts for less than the ear's middle.
    EXPECT_NEAR(sfx::loudnessLufs(sine(2, 997, 0.1, 2), 2), -20.0, 0.05);
    EXPECT_LT(sfx::loudnessLufs(sine(2, 40, 1.0, 2), 2), -1.0);
    EXPECT_TRUE(std::isinf(sfx::loudnessLufs(std::vector<float>(8820, 0.0f), 2)));
    EXPECT_TRUE(std::isinf(sfx::loudnessLufs({}, 2)));
}

TEST(Loudness, AShortHitIsMeasuredOverItsOwnLengthAndAQuietTailIsGatedOut) {
    EXPECT_NEAR(sfx::loudnessLufs(sine(0.1, 997, 0.5, 2), 2), sfx::loudnessLufs(sine(2, 997, 0.5, 2), 2), 0.1);
    std::vector<float> hitThenHum = sine(0.5, 997, 0.5, 2);
    const std::vector<float> hum = sine(5, 997, 0.0005, 2);
    hitThenHum.insert(hitThenHum.end(), hum.begin(), hum.end());
    // The blocks that straddle the end of the hit still count; the hum alone does not. Counted,
    // it would pull the reading down by 10 LU.
    EXPECT_NEAR(sfx::loudnessLufs(hitThenHum, 2), sfx::loudnessLufs(sine(0.5, 997, 0.5, 2), 2), 2.0);
}

TEST(Loudness, MasteringReachesTheLoudnessAndKeepsEveryPeakUnderTheCeiling) {
    struct Case {
        const char* what;
        std::vector<float> sound;
        int channels;
        sfx::Level level;
    };
    // A click on a quiet tone: only a limiter can make it loud without its peak going over.
    std::vector<float> clicky = sine(0.6, 440, 0.05, 1);
    for (int i = 0; i < 40; ++i) clicky[4410 + i] = (i % 2) ? -0.9f : 0.9f;
    const std::vector<Case> cases = {
        {"a quiet tone raised", sine(1, 997, 0.01, 2), 2, {-16, -6}},
        {"a loud tone lowered", sine(1, 997, 0.9, 2), 2, {-21, -10}},
        {"a tone whose peak must be held", sine(1, 997, 0.2, 1), 1, {-10, -12}},
        {"a click on a quiet tone", clicky, 1, {-16, -6}},
    };
    for (const Case& c : cases) {
        std::vector<float> sound = c.sound;
        sfx::master(sound, c.channels, c.level);
        EXPECT_LE(sfx::peakDbfs(sound), c.level.peakDb + 1e-3) << c.what;
        EXPECT_EQ(sound.size(), c.sound.size()) << c.what;
        if (std::string(c.what) != "a tone whose peak must be held")
            EXPECT_NEAR(sfx::loudnessLufs(sound, c.channels), c.level.lufs, 0.3) << c.what;
        else  // a steady tone cannot be louder than its ceiling allows: held at it instead
            EXPECT_NEAR(sfx::peakDbfs(sound), -12, 0.1) << c.what;
    }
}

}  // namespace
