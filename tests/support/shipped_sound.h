#pragma once
// The game's sounds as shipped: decoded from the files compiled into the program, as floats.

#include <string>
#include <vector>

namespace testsupport {

struct Decoded {
    int channels = 0;
    std::vector<float> samples;  // interleaved, -1..1

    size_t frames() const { return samples.size() / channels; }
    float at(size_t frame, int side) const {  // a mono sound plays on both sides
        return frame < frames() ? samples[frame * channels + (channels == 2 ? side : 0)] : 0.0f;
    }
};

// `name` without folder or extension, e.g. "sfxJab"; decoded once, then kept.
const Decoded& shipped(const std::string& name);

}  // namespace testsupport
