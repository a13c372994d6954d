// The audio device going away and coming back, on the headless backend's pretend sound card:
// the game plays on silently with every sound on time, keeps trying the default device, and
// is heard again from where it has got to.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_data.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

using platform::AudioOutput;
using platform::Mixer;

constexpr int kRampLength = 20000;  // frames; quiet enough that the mixer passes it unchanged

// A looping mono sound whose every sample is its own position, so what is heard says where
// in the sound the mixer is.
SoundPtr Ramp() {
    auto data = std::make_shared<SoundData>();
    data->channels = 1;
    data->rate = Mixer::kOutputRate;
    for (int i = 0; i < kRampLength; ++i) data->samples.push_back(static_cast<int16_t>(i));
    data->ready = true;
    auto sound = std::make_shared<TSound>();
    sound->name = "ramp";
    sound->loops = true;
    sound->data = data;
    return sound;
}

// A one-shot sound of `ms` of silence.
SoundPtr Quiet(int ms) {
    auto data = std::make_shared<SoundData>();
    data->rate = Mixer::kOutputRate;
    data->samples.assign(static_cast<size_t>(ms) * Mixer::kOutputRate / 1000, 0);
    data->ready = true;
    auto sound = std::make_shared<TSound>();
    sound->name = "quiet";
    sound->data = data;
    return sound;
}

int64_t FrameAt(int64_t ms) { return ms * Mixer::kOutputRate / 1000; }

class AudioLoss : public ::testing::Test {
protected:
    AudioLoss() {
        headless::Use();
        headless::SetMsPerPoll(5);
    }
    // One pass of the game's loop: a frame, then its look at the system.
    static void pass() {
        PresentFrame(PresentSync::AT_ONCE);
        PollEvents();
    }
    void playFor(int64_t ms) {
        const int64_t end = headless::NowMs() + ms;
        while (headless::NowMs() < end) pass();
    }
    void playUntilDeviceOpen() {
        const int64_t giveUp = headless::NowMs() + 2 * AudioOutput::kLongestRetryMs;
        while (!headless::AudioDeviceOpen() && headless::NowMs() < giveUp) pass();
        ASSERT_TRUE(headless::AudioDeviceOpen()) << "no device opened by " << headless::NowMs() << " ms";
    }
};

}  // namespace

TEST_F(AudioLoss, TheMusicIsHeardAgainWhereItHasGotToAndSoundsKeepTimeMeanwhile) {
    headless::PlugInAudioDevice();
    playUntilDeviceOpen();
    ChannelPtr music = AllocChannel();
    pass();  // the device has just pulled: the ramp starts at this very frame
    const int64_t rampStart = FrameAt(headless::NowMs());
    Mixer::Start(music, Ramp(), false);
    playFor(1000);

    headless::UnplugAudioDevice();
    const int64_t lostAt = headless::NowMs();
    EXPECT_FALSE(headless::AudioDeviceOpen());
    playFor(200);
    ChannelPtr effect = PlayOnChannel(Quiet(300), nullptr);
    const int64_t effectStart = headless::NowMs();
    playFor(290);
    EXPECT_EQ(effect->Playing(), 1) << "a sound started while nothing is heard still plays its length";
    playFor(20);
    EXPECT_EQ(effect->Playing(), 0) << "and ends on time, " << headless::NowMs() - effectStart << " ms on";
    EXPECT_EQ(music->Playing(), 1);
    playFor(1500);

    headless::PlugInAudioDevice();
    const int64_t backAt = headless::NowMs();
    playUntilDeviceOpen();
    EXPECT_LE(headless::NowMs() - backAt, AudioOutput::kLongestRetryMs + 5);
    playFor(500);

    const auto& heard = headless::AudioHeard();
    ASSERT_EQ(heard.size(), 2u) << "heard before the loss and after the return";
    EXPECT_LE(heard[0].firstFrame + static_cast<int64_t>(heard[0].stereo.size() / 2), FrameAt(lostAt))
        << "nothing is heard while the device is away";
    EXPECT_GE(heard[1].firstFrame, FrameAt(backAt));
    for (const auto& run : heard) {
        ASSERT_GT(run.stereo.size(), 2000u);
        for (size_t i = 0; i < run.stereo.size() / 2; ++i) {
            const int64_t frame = run.firstFrame + static_cast<int64_t>(i);
            if (frame < rampStart) continue;
            const float expected =
                static_cast<float>((frame - rampStart) % kRampLength) / 32768.0f * platform::kMasterGain;
            ASSERT_FLOAT_EQ(run.stereo[2 * i], expected) << "output frame " << frame;
            ASSERT_FLOAT_EQ(run.stereo[2 * i + 1], expected) << "output frame " << frame;
        }
    }
}

TEST_F(AudioLoss, TheDefaultDeviceIsTriedAgainSoonThenLessOftenButNeverGivenUp) {
    headless::PlugInAudioDevice();
    playUntilDeviceOpen();
    headless::UnplugAudioDevice();
    const size_t triesBefore = headless::AudioDeviceTries().size();
    const int64_t lostAt = headless::NowMs();
    playFor(60000);
    const std::vector<int64_t> tries(headless::AudioDeviceTries().begin() + triesBefore,
                                     headless::AudioDeviceTries().end());

    ASSERT_GE(tries.size(), 3u);
    std::vector<int64_t> pauses{tries[0] - lostAt};
    for (size_t i = 1; i < tries.size(); ++i) pauses.push_back(tries[i] - tries[i - 1]);
    constexpr int64_t kPollMs = 5;  // a try is due at a poll of the system
    EXPECT_GE(pauses[0], AudioOutput::kFirstRetryMs);
    EXPECT_LE(pauses[0], AudioOutput::kFirstRetryMs + kPollMs) << "the first try comes soon";
    for (size_t i = 1; i < pauses.size(); ++i) {
        EXPECT_GE(pauses[i], pauses[i - 1] - kPollMs) << "the pauses never shrink, try " << i;
        EXPECT_LE(pauses[i], AudioOutput::kLongestRetryMs + kPollMs) << "nor grow past the longest, try " << i;
    }
    EXPECT_GE(static_cast<int64_t>(tries.size()), 60000 / AudioOutput::kLongestRetryMs)
        << "it keeps trying for as long as the device is away";
    EXPECT_LE(static_cast<int64_t>(tries.size()), 60000 / AudioOutput::kLongestRetryMs + 8)
        << "without trying every frame";
}

namespace {

// A sound card that is there or not at each try, as the case scripts it.
class ScriptedDevice : public platform::AudioDevice {
public:
    explicit ScriptedDevice(std::vector<bool> opens) : opens_(std::move(opens)) {}
    bool Open(Mixer&) override { return tries_ < opens_.size() && opens_[tries_++]; }
    void Start() override {}
    void Close() override {}

private:
    std::vector<bool> opens_;
    size_t tries_ = 0;
};

}  // namespace

TEST(NoSoundDevice, SaidOnceWhenTheFirstTryFindsNoneAndNeverForADeviceLostLater) {
    struct Case {
        const char* what;
        std::vector<bool> opens;  // each try in turn: does a device open
        bool loseTheDevice;       // once one is open, it goes away
        int said;
    };
    const Case cases[] = {
        {"no card at all", {false, false, false, false}, false, 1},
        {"a card found at the second try", {false, true}, false, 1},
        {"a card from the start", {true}, false, 0},
        {"a card that goes away later", {true, false, false, false}, true, 0},
    };
    for (const Case& c : cases) {
        int64_t now = 0;
        int said = 0;
        AudioOutput output(Mixer::Create(), [&now] { return now; }, std::make_unique<ScriptedDevice>(c.opens), false);
        output.WhenNoDeviceAtFirst([&said] { ++said; });
        output.Open();
        if (c.loseTheDevice) output.DeviceLost();
        for (; now < 4 * AudioOutput::kLongestRetryMs; now += 50) output.Poll();
        EXPECT_EQ(said, c.said) << c.what;
    }
}
