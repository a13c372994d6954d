#pragma once
// Samples of one sound: decoded whole, or for a long looping track a stream decoded while it
// plays. The decoder fills `samples` (or sets `stream`) and then sets `ready`; nobody reads
// them before `ready` is true, and nobody writes them after.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/music_stream.h"

struct SoundData {
    int channels = 1;  // 1 or 2, interleaved
    int rate = 44100;  // frames per second
    std::vector<std::int16_t> samples;
    std::shared_ptr<platform::MusicStream> stream;  // when set, `samples` stays empty
    std::atomic<bool> ready{false};

    std::size_t Frames() const {
        return stream ? stream->Frames() : samples.size() / static_cast<std::size_t>(channels);
    }
};
