/*
 * Decodes Ogg Vorbis held in memory with the vorbisfile library, fed through three callbacks that
 * read, seek and tell within a MemoryFile. OggStream's constructor opens the stream and rejects
 * headers with no channels or an absurd rate. DecodeSome turns each float block into interleaved,
 * clamped 16-bit samples. DecodeAll repeats DecodeSome until the end or a cancel, and SeekToFrame
 * moves the decoder so the next DecodeSome starts there. Every call after construction works on
 * the same `impl_`.
 */
#include "platform/audio/ogg_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

struct MemoryFile {
    const unsigned char* bytes;
    std::size_t size;
    std::size_t pos;
};

// Copies only whole items and never reads past `size`. With size 10, pos 7 and itemSize 4,
// available is 0, so 0 comes back, which vorbisfile takes as end of file.
size_t ReadMemory(void* out, size_t itemSize, size_t items, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    if (itemSize == 0) return 0;
    size_t available = (file->size - file->pos) / itemSize;
    size_t count = std::min(items, available);
    std::memcpy(out, file->bytes + file->pos, count * itemSize);
    file->pos += count * itemSize;
    return count;
}

// Any target from 0 up to `size` itself is accepted. Anything outside that range, or an unknown
// `whence`, returns -1 and leaves `pos` where it was.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(file->pos);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(file->size);
    else if (whence != SEEK_SET) return -1;
    ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(file->size)) return -1;
    file->pos = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

const char* OpenError(int code) {
    switch (code) {
    case OV_ENOTVORBIS: return "not Ogg Vorbis data";
    case OV_EBADHEADER: return "damaged Vorbis header";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EREAD: return "read error";
    default: return "not a decodable Ogg Vorbis stream";
    }
}

// Far above any rate a sound card plays; a header claiming more is damaged, and the mixer's
// step (rate / output rate) must stay a sane positive number.
constexpr long kMaxRate = 384000;

// A 90 s stereo track is about 4 M samples; anything claiming more than this is damaged.
constexpr ogg_int64_t kMaxReserveFrames = 44100LL * 60 * 20;

}  // namespace

struct OggStream::Impl {
    MemoryFile file;
    OggVorbis_File vorbis;
};

OggStream::OggStream(const unsigned char* bytes, std::size_t size) : impl_(std::make_unique<Impl>()) {
    if (!bytes || size == 0) throw std::runtime_error("no bytes");
    impl_->file = MemoryFile{bytes, size, 0};
    // The close callback is null because the mixer never owns the bytes, so they must outlive the
    // stream.
    ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    int result = ov_open_callbacks(&impl_->file, &impl_->vorbis, nullptr, 0, callbacks);
    if (result != 0) {
        impl_.reset();  // ov_open_callbacks cleans up after itself on failure
        throw std::runtime_error(OpenError(result));
    }
    vorbis_info* info = ov_info(&impl_->vorbis, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        ov_clear(&impl_->vorbis);
        impl_.reset();
        throw std::runtime_error("stream without channels");
    }
    // A sane rate keeps the mixer's step (rate over output rate) a reasonable positive number.
    if (const long rate = info->rate; rate > kMaxRate) {
        ov_clear(&impl_->vorbis);  // frees `info`
        impl_.reset();
        throw std::runtime_error("unsupported sample rate " + std::to_string(rate));
    }
    // A source with more than two channels keeps only its first two; DecodeSome never reads the
    // rest.
    channels_ = std::min(info->channels, 2);
    rate_ = static_cast<int>(info->rate);
}

OggStream::~OggStream() {
    if (impl_) ov_clear(&impl_->vorbis);
}

std::vector<std::int16_t> OggStream::DecodeAll(const std::atomic<bool>* cancel) {
    std::vector<std::int16_t> samples;
    const std::size_t total = TotalFrames();
    // The reserve is made only for a plausible length; otherwise the vector grows as it is filled.
    if (total > 0 && total <= static_cast<std::size_t>(kMaxReserveFrames))
        samples.reserve(total * static_cast<std::size_t>(channels_));
    while (!(cancel && cancel->load(std::memory_order_relaxed)) && DecodeSome(samples) > 0) {}
    return samples;
}

std::size_t OggStream::TotalFrames() {
    const ogg_int64_t total = ov_pcm_total(&impl_->vorbis, -1);
    // vorbisfile reports an unknown or unseekable length as a negative code, which becomes 0 here.
    return total > 0 ? static_cast<std::size_t>(total) : 0;
}

std::size_t OggStream::DecodeSome(std::vector<std::int16_t>& out, int most) {
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&impl_->vorbis, &pcm, most, &section);
        if (frames == OV_HOLE) continue;  // a gap in the data: skip it and go on
        if (frames <= 0) return 0;        // end of stream, or damage we cannot step over
        vorbis_info* info = ov_info(&impl_->vorbis, section);
        const int sourceChannels = info ? info->channels : 1;
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < channels_; ++c) {
                // A section with fewer channels than `channels_` repeats its last channel.
                // Clamping before scaling maps 1.0 to 32767 and -1.0 to -32767.
                const float value = std::clamp(pcm[std::min(c, sourceChannels - 1)][i], -1.0f, 1.0f);
                out.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0f)));
            }
        }
        return static_cast<std::size_t>(frames);
    }
}

bool OggStream::SeekToFrame(std::size_t frame) {
    // vorbisfile returns 0 only when the seek to that exact PCM frame succeeded.
    return ov_pcm_seek(&impl_->vorbis, static_cast<ogg_int64_t>(frame)) == 0;
}

}  // namespace platform
