// The sound card going away in the middle of play and coming back: the game never stalls,
// and the music comes back where it would have been had it been heard all along.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/startup.h"
#include "assets/sfx.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_data.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/shipped_sound.h"

namespace {

using platform::Mixer;

int64_t frameAt(int64_t ms) { return ms * Mixer::kOutputRate / 1000; }

// The music as the game plays it: decoded whole here, streamed in the game.
struct Music {
    int rate = 0;
    const testsupport::Decoded& track;
};

// The music's left channel as the mixer reads it, `frames` output frames after it started.
float musicAt(const Music& music, int64_t frames) {
    const double step = static_cast<double>(music.rate) / Mixer::kOutputRate;
    const size_t length = music.track.frames();
    const double position = std::fmod(static_cast<double>(frames) * step, static_cast<double>(length));
    const size_t i0 = static_cast<size_t>(position);
    const size_t i1 = (i0 + 1) % length;
    const float frac = static_cast<float>(position - static_cast<double>(i0));
    const float a = music.track.at(i0, 0), b = music.track.at(i1, 0);
    return a + (b - a) * frac;
}

// How alike (1 = the same shape) the heard left channel is to the music started at
// `startFrame`, over `count` frames of `heard` from `from` on.
double likeness(const headless::HeardAudio& heard, size_t from, size_t count, const Music& music,
                int64_t startFrame) {
    double heardSquares = 0, musicSquares = 0, products = 0;
    for (size_t i = from; i < from + count; ++i) {
        const double h = heard.stereo[2 * i];
        const double m = musicAt(music, heard.firstFrame + static_cast<int64_t>(i) - startFrame);
        heardSquares += h * h;
        musicSquares += m * m;
        products += h * m;
    }
    return heardSquares > 0 && musicSquares > 0 ? products / std::sqrt(heardSquares * musicSquares) : 0.0;
}

int64_t musicStartMs() {
    for (const auto& start : headless::SoundLog())
        if (start.name == "Music/gameboyRocker.ogg") return start.timeMs;
    return -1;
}

}  // namespace

TEST(AudioLossInPlay, TheMusicComesBackWhereItHasGotToAndPlayNeverStalls) {
    headless::Use();
    headless::SetMsPerPoll(1);
    headless::SetDrawingEnabled(false);
    headless::PlugInAudioDevice();
    int presentsAtLoss = 0, presentsAtReturn = 0;
    headless::At(100, [] { headless::PressKey(Keys::Z); });  // title
    headless::At(200, [] { headless::PressKey(Keys::S); });  // intro text
    headless::At(300, [] { headless::PressKey(Keys::X); });  // systems check
    headless::At(3000, [&] {
        headless::UnplugAudioDevice();
        presentsAtLoss = headless::PresentCount();
    });
    headless::At(5000, [&] {
        headless::PlugInAudioDevice();
        presentsAtReturn = headless::PresentCount();
    });
    headless::At(8000, [] { headless::PressKey(Keys::ESCAPE); });

    EXPECT_EQ(startGame(), 0);

    EXPECT_GT(presentsAtReturn - presentsAtLoss, 100) << "play went on, frame after frame, while nothing could be heard";
    const int64_t startMs = musicStartMs();
    ASSERT_GT(startMs, 300);
    ASSERT_LT(startMs, 1000);
    const auto& heard = headless::AudioHeard();
    ASSERT_EQ(heard.size(), 2u) << "heard until the loss, and again after the return";
    ASSERT_GT(heard[1].stereo.size(), 2u * 20000) << "the device came back well before the end";
    const Music music{Sfx::sndGameboyRocker->data->rate, testsupport::shipped("gameboyRocker")};
    ASSERT_EQ(music.track.frames(), Sfx::sndGameboyRocker->data->Frames());

    // Where the music is heard after the return, give or take a few frames: the device pulls
    // once per 1 ms poll, so the music started within one poll of its logged time.
    const int64_t expectedStart = frameAt(startMs);
    int64_t bestStart = 0;
    double best = -1;
    for (int64_t start = expectedStart - 400; start <= expectedStart + 400; ++start) {
        const double l = likeness(heard[1], 10000, 4096, music, start);
        if (l > best) best = l, bestStart = start;
    }
    EXPECT_GT(best, 0.95) << "the music is heard after the return";
    EXPECT_NEAR(static_cast<double>(bestStart), static_cast<double>(expectedStart), 50.0)
        << "and it is where it has got to, not where it was when the device went away";
}
