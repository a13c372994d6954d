#pragma once
// A looping track decoded a little at a time while it plays, instead of held whole: the 90 s
// of the game's music would take over 11 MB as samples. Frames are read by their place in the
// track; the decoder runs a few seconds ahead of the last read, past the end of the track
// straight on into its start, so the loop is heard without a seam. A read elsewhere (the track
// restarted, or the mixer moved on silently while no device played) seeks there.
//
// Thread-safe: the audio callback reads while the game thread refills.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/ogg_decode.h"

namespace platform {

class MusicStream {
public:
    static constexpr std::size_t kAheadFrames = 44100 * 2;  // what Refill keeps decoded ahead

    // Reads the headers; throws std::runtime_error as OggStream does. The bytes stay valid.
    MusicStream(const unsigned char* bytes, std::size_t size);

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    std::size_t Frames() const { return length_; }  // of one pass through the track

    // Copies `count` frames from `first` on (first < Frames()), wrapping at the track's end,
    // into `out` (count * Channels() samples). Decodes on the spot whatever is not there yet.
    void Read(std::size_t first, std::size_t count, std::int16_t* out);
    // Decodes until kAheadFrames lie ready after the last read, or `mostFrames` were decoded
    // in this call; a little at a time, so a reader never waits long.
    void Refill(std::size_t mostFrames = kAheadFrames);
    std::size_t BufferedFrames() const;  // decoded and not yet read past

private:
    std::size_t DecodeSomeLocked();  // appends one piece at the decoder's place; frames added
    void SeekLocked(std::size_t frame);

    const unsigned char* bytes_;
    std::size_t size_;
    std::unique_ptr<OggStream> decoder_;
    int channels_ = 1;
    int rate_ = 44100;
    std::size_t length_ = 0;

    mutable std::mutex mutex_;
    // Decoded frames, in order from track frame `start_` on (wrapping past the end), the
    // oldest at `head_` of the ring `ring_`.
    std::vector<std::int16_t> ring_;
    std::size_t ringFrames_ = 0;  // capacity in frames
    std::size_t head_ = 0;        // ring frame of `start_`
    std::size_t count_ = 0;       // frames held
    std::size_t start_ = 0;       // track frame of the oldest one held
    std::size_t decodedTo_ = 0;   // track frame the decoder produces next
    std::vector<std::int16_t> piece_;
};

}  // namespace platform
