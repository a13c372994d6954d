#pragma once
// Decoded samples of one sound. The decoder fills `samples` and then sets `ready`; nobody
// reads `samples` before `ready` is true, and nobody writes them after.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SoundData {
    int channels = 1;  // 1 or 2, interleaved
    int rate = 44100;  // frames per second
    std::vector<std::int16_t> samples;
    std::atomic<bool> ready{false};

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};
