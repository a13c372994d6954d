/*
 * Checks the audio mixer in two ways: directly, by starting sounds on channels from Mixer::Create
 * and reading the interleaved float stereo frames that Mix writes, and through the game's calls
 * (AllocChannel, PlayOnChannel, Cue and the channel methods) on the headless backend, where
 * AdvanceMs moves a virtual clock and SoundLog records each start. Sounds are built in memory from
 * 16-bit samples, so an expected level is the sample divided by 32768; 8192 gives 0.25. Each
 * Channels test begins with headless::Use, and the tests rely on it to hand them an empty sound
 * log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_data.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

using platform::Mixer;

// A decoded sound made up on the spot: `frames` frames of a constant value, or of a square
// wave alternating every `period` frames.
SoundPtr MakeSound(const std::string& name, int frames, int channels, int16_t value, int period = 0,
                   bool loops = false) {
    auto data = std::make_shared<SoundData>();
    data->channels = channels;
    data->rate = 44100;
    for (int i = 0; i < frames; ++i) {
        // Samples are interleaved, each frame repeating one value on every channel. With a period,
        // frames alternate in runs of that length between value and -value-1; for 32767 that gives
        // -32768, the int16 minimum, so both halves are full scale. A period of 0 short-circuits
        // to a constant.
        int16_t sample = period && (i / period) % 2 ? static_cast<int16_t>(-value - 1) : value;
        for (int c = 0; c < channels; ++c) data->samples.push_back(sample);
    }
    // ready marks the samples usable; a test below clears it to model a sound still decoding.
    data->ready = true;
    auto sound = std::make_shared<TSound>();
    sound->name = name;
    sound->loops = loops;
    sound->data = data;
    return sound;
}

std::vector<float> MixFrames(Mixer& mixer, int frames) {
    // Filling with 123, far outside any mixed level, makes a frame that Mix failed to write stand
    // out instead of passing as silence.
    std::vector<float> out(2 * static_cast<size_t>(frames), 123.0f);  // Mix overwrites
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(MixerMixing, ManyLoudSoundsTogetherStayBelowFullScaleAndKeepTheirSign) {
    auto mixer = Mixer::Create();
    std::vector<ChannelPtr> channels;
    // Forty-eight stereo channels at full scale would sum to about 48 before limiting; each output
    // sample must stay under 1, exceed 0.95 in magnitude and keep the square wave's sign, where i
    // / 2 is the frame and each half of the wave lasts 100 frames.
    for (int i = 0; i < 48; ++i) {
        channels.push_back(mixer->NewChannel());
        // All in phase: every frame either all at full positive or all at full negative scale.
        Mixer::Start(channels.back(), MakeSound("loud", 4000, 2, 32767, 100), false);
    }
    std::vector<float> out = MixFrames(*mixer, 4000);
    for (size_t i = 0; i < out.size(); ++i) {
        const bool positive = ((i / 2) / 100) % 2 == 0;
        ASSERT_LT(std::fabs(out[i]), 1.0f) << i;
        ASSERT_GT(std::fabs(out[i]), 0.95f) << i;  // loud, and not wrapped round to quiet
        ASSERT_EQ(out[i] > 0, positive) << i;
    }
}

TEST(MixerMixing, QuietSoundsPassUnchangedAndOverlappingOnesAdd) {
    auto mixer = Mixer::Create();
    auto a = mixer->NewChannel();
    auto b = mixer->NewChannel();
    // 0.25 from the mono sound plus 0.125 from the stereo one gives 0.375 on both sides, so a mono
    // sound reaches each side at full level and levels below the limit add unchanged.
    Mixer::Start(a, MakeSound("a", 100, 1, 8192), false);  // 0.25
    Mixer::Start(b, MakeSound("b", 100, 2, 4096), false);  // 0.125
    std::vector<float> out = MixFrames(*mixer, 50);
    for (float sample : out) ASSERT_NEAR(sample, 0.375f, 1e-4f);
}

// One sound started twice at once (a blow striking two enemies) is heard once; started a
// moment apart, or as two different sounds, both copies are heard.
TEST(MixerMixing, TheSameSoundStartedTwiceAtOnceIsHeardOnce) {
    struct Case {
        const char* what;
        int apartFrames;  // between the two starts
        bool sameSound;
        float expected;   // mixed level once both have started
    };
    // At 44.1 kHz 220 frames is 5 ms and 882 is 20 ms: a second start of the same SoundPtr 5 ms
    // after the first adds nothing, one 20 ms later doubles the level, and a different sound with
    // identical samples is added, so sameness is judged by the sound object, not its content.
    const Case cases[] = {
        {"the same sound in the same moment", 0, true, 0.25f},
        {"the same sound 5 ms later", 220, true, 0.25f},
        {"the same sound 20 ms later", 882, true, 0.5f},
        {"two sounds in the same moment", 0, false, 0.5f},
    };
    for (const Case& c : cases) {
        auto mixer = Mixer::Create();
        auto a = mixer->NewChannel();
        auto b = mixer->NewChannel();
        SoundPtr first = MakeSound("blow", 4000, 1, 8192);  // 0.25
        Mixer::Start(a, first, false);
        MixFrames(*mixer, c.apartFrames);
        Mixer::Start(b, c.sameSound ? first : MakeSound("other", 4000, 1, 8192), false);
        std::vector<float> out = MixFrames(*mixer, 100);
        EXPECT_NEAR(out[0], c.expected, 1e-4f) << c.what;
        EXPECT_TRUE(b->Playing()) << c.what;  // the game still sees the channel play
    }
}

TEST(MixerMixing, VolumeAndPanScaleEachSide) {
    struct Row {
        float volume, pan;
        float left, right;
    };
    // 16384 is 0.5. At pan 0 each side gets the full volume; moving the pan toward one side scales
    // down only the other, linearly, so pan 0.5 leaves the right at 0.5 and halves the left to
    // 0.25.
    const Row rows[] = {
        {1.0f, 0.0f, 0.5f, 0.5f},
        {0.5f, 0.0f, 0.25f, 0.25f},
        {1.0f, -1.0f, 0.5f, 0.0f},
        {1.0f, 1.0f, 0.0f, 0.5f},
        {1.0f, 0.5f, 0.25f, 0.5f},
        {0.0f, 0.0f, 0.0f, 0.0f},
        {3.0f, -7.0f, 0.5f, 0.0f},  // clamped to 1 and -1
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "volume " << row.volume << " pan " << row.pan);
        auto mixer = Mixer::Create();
        auto channel = mixer->NewChannel();
        channel->SetVolume(row.volume);
        channel->SetPan(row.pan);
        Mixer::Start(channel, MakeSound("s", 100, 1, 16384), false);
        std::vector<float> out = MixFrames(*mixer, 10);
        EXPECT_NEAR(out[0], row.left, 1e-4f);
        EXPECT_NEAR(out[1], row.right, 1e-4f);
    }
}

TEST(MixerMixing, SoundsEndLoopAndPauseInTheMix) {
    auto mixer = Mixer::Create();
    auto once = mixer->NewChannel();
    auto looped = mixer->NewChannel();
    Mixer::Start(once, MakeSound("once", 30, 1, 8192), false);
    Mixer::Start(looped, MakeSound("loop", 30, 1, 4096, 0, true), false);
    std::vector<float> out = MixFrames(*mixer, 100);
    // Frames 0 to 29 hold both sounds, 0.25 + 0.125; frame 30 is past the 30-frame one-shot.
    // Pausing, unpausing and stopping the loop then act on the very next mixed frames.
    EXPECT_NEAR(out[2 * 29], 0.375f, 1e-4f);
    EXPECT_NEAR(out[2 * 30], 0.125f, 1e-4f);  // the one-shot is over, the loop goes on
    EXPECT_NEAR(out[2 * 99], 0.125f, 1e-4f);
    EXPECT_EQ(once->Playing(), 0);
    EXPECT_EQ(looped->Playing(), 1);
    looped->SetPaused(1);
    for (float sample : MixFrames(*mixer, 20)) ASSERT_EQ(sample, 0.0f);
    looped->SetPaused(0);
    EXPECT_NEAR(MixFrames(*mixer, 1)[0], 0.125f, 1e-4f);
    looped->Stop();
    for (float sample : MixFrames(*mixer, 20)) ASSERT_EQ(sample, 0.0f);
}

TEST(MixerMixing, RateChangesHowFastTheSoundIsRead) {
    auto mixer = Mixer::Create();
    auto channel = mixer->NewChannel();
    // At rate 2 each output frame advances two source frames, so the 100-frame sound fills output
    // frames 0 to 49 and frame 50 is silent.
    channel->SetRate(2.0f);
    Mixer::Start(channel, MakeSound("fast", 100, 1, 8192), false);
    std::vector<float> out = MixFrames(*mixer, 60);
    EXPECT_NEAR(out[2 * 49], 0.25f, 1e-4f);
    EXPECT_EQ(out[2 * 50], 0.0f);
}

TEST(MixerMixing, ASoundStillDecodingStartsWhenItsSamplesArrive) {
    auto mixer = Mixer::Create();
    auto channel = mixer->NewChannel();
    SoundPtr sound = MakeSound("slow", 100, 1, 8192);
    // Until ready is set the channel mixes silence yet counts as playing, and the silent frames do
    // not use up the sound: it is still heard at frame 99 of the next 100.
    sound->data->ready = false;
    Mixer::Start(channel, sound, false);
    for (float sample : MixFrames(*mixer, 10)) ASSERT_EQ(sample, 0.0f);
    EXPECT_EQ(channel->Playing(), 1);
    sound->data->ready = true;
    std::vector<float> out = MixFrames(*mixer, 100);
    EXPECT_NEAR(out[2 * 99], 0.25f, 1e-4f);  // from its first frame on
}

TEST(MixerMixing, SoftLimitLeavesQuietSamplesAndBoundsLoudOnes) {
    EXPECT_EQ(platform::SoftLimit(0.5f), 0.5f);
    EXPECT_EQ(platform::SoftLimit(-0.8f), -0.8f);
    // Values up to 0.8 in magnitude come back exactly. Above that, the loop grows x by a tenth
    // from 0.81 to 200 and requires output under 1, never falling as input rises, and mirrored for
    // negatives; infinity maps to exactly 1 and NaN to 0.
    float previous = 0.8f;
    for (float x = 0.81f; x < 200.0f; x *= 1.1f) {
        float y = platform::SoftLimit(x);
        ASSERT_LT(y, 1.0f);
        ASSERT_GE(y, previous);  // louder in, never quieter out
        ASSERT_EQ(platform::SoftLimit(-x), -y);
        previous = y;
    }
    EXPECT_EQ(platform::SoftLimit(INFINITY), 1.0f);
    EXPECT_EQ(platform::SoftLimit(NAN), 0.0f);
}

// Sounds through the game's calls, on the headless backend's virtual clock.
class Channels : public ::testing::Test {
protected:
    void SetUp() override { headless::Use(); }
    // 441 frames at 44.1 kHz: 10 ms.
    static SoundPtr TenMs(const std::string& name, bool loops = false) { return MakeSound(name, 441, 2, 1000, 0, loops); }
};

// TenMs lasts 10 ms, so the channel still plays after 9 ms and has finished after 11.
TEST_F(Channels, AFreshChannelPlaysUntilTheSoundRunsOut) {
    ChannelPtr channel = PlayOnChannel(TenMs("Music/sfxJab.ogg"), nullptr);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->Playing(), 1);
    headless::AdvanceMs(9);
    EXPECT_EQ(channel->Playing(), 1);
    headless::AdvanceMs(2);
    EXPECT_EQ(channel->Playing(), 0);
}

// PlayOnChannel returns the channel it was given, and a looping 10 ms sound is still playing after
// 10000 ms.
TEST_F(Channels, LoopingSoundsPlayOnAndStopEndsThem) {
    ChannelPtr channel = AllocChannel();
    SoundPtr music = TenMs("Music/gameboyRocker.ogg", true);
    EXPECT_EQ(PlayOnChannel(music, channel), channel);
    headless::AdvanceMs(10000);
    EXPECT_EQ(channel->Playing(), 1);
    channel->Stop();
    EXPECT_EQ(channel->Playing(), 0);
    channel->SetPaused(0);  // a stopped channel does not come back by unpausing
    EXPECT_EQ(channel->Playing(), 0);
}

// Playing reports 0 while paused. The 1000 ms pause is not counted: 5 ms had played, so 4 ms more
// leaves it playing and 6 ms more ends it.
TEST_F(Channels, PausedTimeDoesNotCount) {
    ChannelPtr channel = PlayOnChannel(TenMs("a"), nullptr);
    headless::AdvanceMs(5);
    channel->SetPaused(1);
    EXPECT_EQ(channel->Playing(), 0);
    headless::AdvanceMs(1000);
    channel->SetPaused(0);
    EXPECT_EQ(channel->Playing(), 1);
    headless::AdvanceMs(4);
    EXPECT_EQ(channel->Playing(), 1);
    headless::AdvanceMs(2);
    EXPECT_EQ(channel->Playing(), 0);
}

// Rate 0.5 doubles the 10 ms sound to 20 ms: playing at 19 ms, over at 21.
TEST_F(Channels, ASlowerRateMakesTheSoundLast) {
    ChannelPtr channel = AllocChannel();
    channel->SetRate(0.5f);
    PlayOnChannel(TenMs("a"), channel);
    headless::AdvanceMs(19);
    EXPECT_EQ(channel->Playing(), 1);
    headless::AdvanceMs(2);
    EXPECT_EQ(channel->Playing(), 0);
}

// Cue readies the music without starting or logging it; the start is logged at the first unpause,
// at 100 + 50 = 150 ms. The effect and the Play call add two entries, and pausing then resuming
// adds none, leaving three.
TEST_F(Channels, TheSoundLogRecordsStartsNotCuesWithTheirTime) {
    ChannelPtr music = AllocChannel();
    headless::AdvanceMs(100);
    Cue(TenMs("Music/gameboyRocker.ogg", true), music);
    EXPECT_TRUE(headless::SoundLog().empty());
    EXPECT_EQ(music->Playing(), 0);
    headless::AdvanceMs(50);
    music->SetPaused(0);
    SoundPtr jab = TenMs("Music/sfxJab.ogg");
    ChannelPtr effect = PlayOnChannel(jab, nullptr);
    jab->Play(nullptr);
    music->SetPaused(1);
    music->SetPaused(0);  // resuming is not a new start
    const auto& log = headless::SoundLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].name, "Music/gameboyRocker.ogg");
    EXPECT_EQ(log[0].channel, music->id);
    EXPECT_EQ(log[0].timeMs, 150);
    EXPECT_EQ(log[1].name, "Music/sfxJab.ogg");
    EXPECT_EQ(log[1].channel, effect->id);
    EXPECT_NE(log[2].channel, effect->id);  // every fire-and-forget play takes a fresh channel
}

// A channel with no sound takes every setter and Stop without effect, PlayOnChannel with a null
// sound returns it unchanged, nothing is logged, and the next AllocChannel gets a different id.
TEST_F(Channels, ChannelsWithoutASoundIgnoreEverything) {
    ChannelPtr channel = AllocChannel();
    channel->SetPaused(0);
    channel->SetVolume(0.5f);
    channel->SetPan(1.0f);
    channel->SetDepth(3.0f);
    channel->Stop();
    EXPECT_EQ(channel->Playing(), 0);
    EXPECT_EQ(PlayOnChannel(nullptr, channel), channel);
    EXPECT_EQ(channel->Playing(), 0);
    EXPECT_TRUE(headless::SoundLog().empty());
    EXPECT_NE(AllocChannel()->id, channel->id);
}

// The weak_ptr tells whether anything still owns the sound once the test's own pointer goes out of
// scope at the closing brace.
TEST_F(Channels, FinishedFireAndForgetChannelsLetGoOfTheirSound) {
    std::weak_ptr<TSound> watch;
    {
        SoundPtr sound = TenMs("a");
        watch = sound;
        PlayOnChannel(sound, nullptr);
    }
    EXPECT_FALSE(watch.expired());  // still playing: the mixer holds it
    headless::AdvanceMs(20);
    PlayOnChannel(TenMs("b"), nullptr);  // the mixer tidies up when a sound starts
    EXPECT_TRUE(watch.expired());
}

// headless::Use installs a backend again while a looping channel from the previous one is held;
// the old channel still reports playing, takes pause and Stop, and writes nothing to the new
// backend's sound log.
TEST_F(Channels, ChannelsOutlivingTheirBackendAreHarmless) {
    ChannelPtr channel = PlayOnChannel(TenMs("a", true), nullptr);
    headless::Use();
    EXPECT_EQ(channel->Playing(), 1);
    channel->SetPaused(1);
    channel->Stop();
    EXPECT_EQ(channel->Playing(), 0);
    EXPECT_TRUE(headless::SoundLog().empty());
}

}  // namespace
