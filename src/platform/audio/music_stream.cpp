#include "platform/audio/music_stream.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kPieceFrames = 4096;        // one decoder call: well under a millisecond of work
constexpr std::size_t kReadPiece = 8192;  // longer reads are served in parts of this size
// Reads that land this far past what is decoded are cheaper to seek to than to decode up to.
constexpr std::size_t kLongestGap = MusicStream::kAheadFrames;

}  // namespace

MusicStream::MusicStream(const unsigned char* bytes, std::size_t size)
    : bytes_(bytes), size_(size), decoder_(std::make_unique<OggStream>(bytes, size)) {
    channels_ = decoder_->Channels();
    rate_ = decoder_->Rate();
    length_ = decoder_->TotalFrames();
    if (length_ == 0) throw std::runtime_error("stream of unknown length");
    ringFrames_ = kAheadFrames + 2 * kReadPiece + kPieceFrames;
    ring_.assign(ringFrames_ * static_cast<std::size_t>(channels_), 0);
    piece_.reserve(static_cast<std::size_t>(kPieceFrames) * channels_);
}

std::size_t MusicStream::BufferedFrames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
}

void MusicStream::SeekLocked(std::size_t frame) {
    head_ = 0;
    count_ = 0;
    start_ = frame;
    decodedTo_ = frame;
    if (!decoder_->SeekToFrame(frame)) {
        // A stream that will not seek is decoded again from its start up to the frame.
        decoder_ = std::make_unique<OggStream>(bytes_, size_);
        std::vector<std::int16_t> skipped;
        for (std::size_t at = 0; at < frame;) {
            skipped.clear();
            const std::size_t got = decoder_->DecodeSome(skipped, static_cast<int>(std::min<std::size_t>(kPieceFrames, frame - at)));
            if (got == 0) break;
            at += got;
        }
    }
}

std::size_t MusicStream::DecodeSomeLocked() {
    if (decodedTo_ >= length_) {
        // Round again: straight on into the start, so the seam is just the next frame.
        if (!decoder_->SeekToFrame(0)) decoder_ = std::make_unique<OggStream>(bytes_, size_);
        decodedTo_ = 0;
    }
    const std::size_t room = std::min<std::size_t>(kPieceFrames, length_ - decodedTo_);
    piece_.clear();
    std::size_t got = decoder_->DecodeSome(piece_, static_cast<int>(room));
    got = std::min(got, room);
    if (got == 0) {
        // The data ended before the headers said it would: what is missing plays as silence.
        got = room;
        piece_.assign(got * static_cast<std::size_t>(channels_), 0);
    }
    got = std::min(got, ringFrames_ - count_);
    const std::size_t channels = static_cast<std::size_t>(channels_);
    for (std::size_t i = 0; i < got; ++i) {
        const std::size_t slot = (head_ + count_ + i) % ringFrames_;
        std::copy_n(piece_.data() + i * channels, channels, ring_.data() + slot * channels);
    }
    count_ += got;
    decodedTo_ += got;
    return got;
}

void MusicStream::Read(std::size_t first, std::size_t count, std::int16_t* out) {
    const std::size_t channels = static_cast<std::size_t>(channels_);
    std::lock_guard<std::mutex> lock(mutex_);
    while (count > 0) {
        first %= length_;
        const std::size_t part = std::min(count, kReadPiece);
        const std::size_t offset = (first + length_ - start_) % length_;
        if (count_ == 0 || offset > count_ || offset + part > count_ + kLongestGap) {
            SeekLocked(first);
        } else {
            // Whatever lies before `first` has been heard: let it go.
            head_ = (head_ + offset) % ringFrames_;
            count_ -= offset;
            start_ = first;
        }
        while (count_ < part) DecodeSomeLocked();
        for (std::size_t i = 0; i < part; ++i)
            std::copy_n(ring_.data() + ((head_ + i) % ringFrames_) * channels, channels, out + i * channels);
        out += part * channels;
        first += part;
        count -= part;
    }
}

void MusicStream::Refill(std::size_t mostFrames) {
    for (std::size_t decoded = 0; decoded < mostFrames;) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (count_ >= kAheadFrames) return;
        const std::size_t got = DecodeSomeLocked();
        if (got == 0) return;  // the ring is full
        decoded += got;
    }
}

}  // namespace platform
