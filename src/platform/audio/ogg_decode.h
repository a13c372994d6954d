#pragma once
// Ogg Vorbis sounds from memory, decoded to interleaved 16-bit samples (mono or stereo).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class OggStream {
public:
    // Reads the stream headers; throws std::runtime_error when the bytes are not Ogg Vorbis.
    OggStream(const unsigned char* bytes, std::size_t size);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int Channels() const { return channels_; }  // of the decoded output: 1 or 2
    int Rate() const { return rate_; }          // frames per second

    // Decodes the whole stream. A damaged stream yields what could be decoded before the
    // damage. Stops early (returning what it has) once `cancel` becomes true.
    std::vector<std::int16_t> DecodeAll(const std::atomic<bool>* cancel = nullptr);

    // Frames in the whole stream, as its headers tell; 0 when they do not.
    std::size_t TotalFrames();
    // Appends the next piece (at most `most` frames) to `out`; the frames added, 0 at the end
    // of the stream or at damage that cannot be stepped over.
    std::size_t DecodeSome(std::vector<std::int16_t>& out, int most = 4096);
    // Decoding goes on from frame `frame`, exactly. False when the stream cannot seek there.
    bool SeekToFrame(std::size_t frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int channels_ = 0;
    int rate_ = 0;
};

}  // namespace platform
