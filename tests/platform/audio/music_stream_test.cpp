// The music decoded while it plays: every frame read from the stream, wherever the reading
// jumps and however long the read, is the frame the whole track decodes to, and the mixer
// plays the loop round without a gap, a click or a repeated frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "assets/embedded_files.h"
#include "platform/audio/mixer.h"
#include "platform/audio/music_stream.h"
#include "platform/audio/ogg_decode.h"
#include "platform/audio/sound_data.h"
#include "platform/embedded_store.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

using platform::Mixer;
using platform::MusicStream;

const platform::EmbeddedFile& MusicFile() {
    static const platform::EmbeddedFile file = [] {
        registerEmbeddedFiles();
        return platform::FindEmbeddedFile("incbin::Music/gameboyRocker.ogg", "sound");
    }();
    return file;
}

// The track decoded whole, as the game once held it.
const std::vector<std::int16_t>& WholeTrack() {
    static const std::vector<std::int16_t> whole = [] {
        platform::OggStream stream(MusicFile().bytes, MusicFile().size);
        return stream.DecodeAll();
    }();
    return whole;
}

// `count` frames of the whole track from `first` on, round its end into its start.
std::vector<std::int16_t> Expected(std::size_t first, std::size_t count, int channels) {
    const auto& whole = WholeTrack();
    const std::size_t length = whole.size() / channels;
    std::vector<std::int16_t> out;
    for (std::size_t i = 0; i < count; ++i)
        for (int c = 0; c < channels; ++c) out.push_back(whole[((first + i) % length) * channels + c]);
    return out;
}

TEST(MusicStream, KnowsTheTracksLengthAndFormatFromItsHeaders) {
    MusicStream stream(MusicFile().bytes, MusicFile().size);
    EXPECT_EQ(stream.Frames() * stream.Channels(), WholeTrack().size());
    EXPECT_EQ(stream.Rate(), 44100);
    EXPECT_EQ(stream.BufferedFrames(), 0u) << "nothing is decoded before it is needed";
    const unsigned char junk[] = "OggS but not really a stream";
    EXPECT_THROW(MusicStream(junk, sizeof junk), std::runtime_error);
}

TEST(MusicStream, ReadsWhatTheWholeTrackDecodesToWhereverTheReadingGoes) {
    MusicStream stream(MusicFile().bytes, MusicFile().size);
    const std::size_t length = stream.Frames();
    struct Case {
        const char* what;
        std::size_t first, count;
    };
    const Case cases[] = {
        {"the start", 0, 1024},
        {"straight on", 1024, 1024},
        {"on, after a gap shorter than what is decoded ahead", 1024 + 1024 + 3000, 512},
        {"across the loop point", length - 700, 1500},
        {"on from the start again", 800, 1024},
        {"back to the start: the track restarted", 0, 300},
        {"far ahead: the mixer moved on while nothing was heard", length / 2 + 17, 2048},
        {"one read longer than anything kept", length - 30000, 3 * MusicStream::kAheadFrames},
        {"the very last frame", length - 1, 2},
    };
    for (const Case& c : cases) {
        std::vector<std::int16_t> got(c.count * stream.Channels(), 0x5555);
        stream.Read(c.first, c.count, got.data());
        EXPECT_EQ(got, Expected(c.first, c.count, stream.Channels())) << c.what;
    }
}

TEST(MusicStream, RefillKeepsAFewSecondsAheadAndNoMore) {
    MusicStream stream(MusicFile().bytes, MusicFile().size);
    std::vector<std::int16_t> got(1024 * stream.Channels());
    stream.Read(stream.Frames() - 5000, 1024, got.data());
    stream.Refill();
    EXPECT_GE(stream.BufferedFrames(), MusicStream::kAheadFrames);
    EXPECT_LE(stream.BufferedFrames(), MusicStream::kAheadFrames + 8192);
    // What was decoded ahead round the loop point is what the track holds there.
    std::vector<std::int16_t> after(20000 * stream.Channels());
    stream.Read(stream.Frames() - 3976, 20000, after.data());
    EXPECT_EQ(after, Expected(stream.Frames() - 3976, 20000, stream.Channels()));
}

// The game's music on a mixer of its own, pulled as an audio device pulls.
class StreamedMusic : public ::testing::Test {
protected:
    StreamedMusic() {
        headless::Use();
        registerEmbeddedFiles();
        music = LoadSound("incbin::Music/gameboyRocker.ogg", 1);
        mixer = Mixer::Create(kGain);
        channel = mixer->NewChannel();
        Mixer::Start(channel, music, false);
    }
    std::vector<float> Pull(std::size_t frames) {
        std::vector<float> out(2 * frames);
        for (std::size_t done = 0; done < frames;) {
            const int part = static_cast<int>(std::min<std::size_t>(1024, frames - done));
            mixer->Mix(out.data() + 2 * done, part);
            mixer->Refill();
            done += static_cast<std::size_t>(part);
        }
        return out;
    }
    // What the mixer makes of `count` frames of the track from `first` on.
    std::vector<float> Heard(std::size_t first, std::size_t count) const {
        const int channels = music->data->channels;
        const std::vector<std::int16_t> pcm = Expected(first, count, channels);
        std::vector<float> out;
        for (std::size_t i = 0; i < count; ++i)
            for (int side = 0; side < 2; ++side)
                out.push_back(platform::SoftLimit(pcm[i * channels + (channels == 2 ? side : 0)] / 32768.0f * kGain));
        return out;
    }
    static constexpr float kGain = 0.7f;
    SoundPtr music;
    std::shared_ptr<Mixer> mixer;
    ChannelPtr channel;
};

TEST_F(StreamedMusic, IsNotHeldWholeButStreamed) {
    ASSERT_TRUE(music->data->stream);
    EXPECT_TRUE(music->data->samples.empty());
    Pull(44100);
    EXPECT_LE(music->data->stream->BufferedFrames(), MusicStream::kAheadFrames + 8192);
}

TEST_F(StreamedMusic, TheLoopGoesRoundWithoutAGapAClickOrARepeatedFrame) {
    const std::size_t length = music->data->Frames();
    Pull(length - 2000);
    EXPECT_EQ(Pull(4000), Heard(length - 2000, 4000)) << "the end and then the start, frame by frame";
    Pull(length - 4000);
    EXPECT_EQ(Pull(3000), Heard(length - 2000, 3000)) << "and so on the second time round";
}

TEST_F(StreamedMusic, HeldItStaysWhereItIsAndGoesOnFromThere) {
    Pull(100000);
    mixer->SetHeld(true);
    const std::vector<float> held = Pull(30000);
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [](float s) { return s == 0.0f; }));
    mixer->SetHeld(false);
    EXPECT_EQ(Pull(5000), Heard(100000, 5000));
}

}  // namespace
