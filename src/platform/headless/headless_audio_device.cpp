/*
 * A pretend sound card that follows the virtual clock. Open logs the time of every try and
 * succeeds only while plugged in; Start opens a fresh heard entry at the frame of the clock's now;
 * each Pull mixes the frames from the last pulled one up to now into that entry; Close pulls once
 * more, then lets go.
 */
#include "platform/headless/headless_audio_device.h"

#include "platform/audio/mixer.h"

namespace platform {
namespace {

// The output frame that plays at `ms`, counted the way the mixer counts clock time.
int64_t FrameAt(int64_t ms) { return ms * Mixer::kOutputRate / 1000; }

}  // namespace

bool HeadlessAudioDevice::Open(Mixer& mixer) {
    tries_.push_back(clock_.Now());
    if (!pluggedIn_) return false;
    mixer_ = &mixer;
    return true;
}

void HeadlessAudioDevice::Start() {
    if (!mixer_) return;
    pulling_ = true;
    pulledFrames_ = FrameAt(clock_.Now());
    heard_.push_back(headless::HeardAudio{pulledFrames_, {}});
}

void HeadlessAudioDevice::Pull() {
    if (!pulling_) return;
    // At 44100 frames a second, 10 ms of clock gives 441 frames; less than one whole frame returns
    // early.
    const int64_t frames = FrameAt(clock_.Now()) - pulledFrames_;
    if (frames <= 0) return;
    std::vector<float>& stereo = heard_.back().stereo;
    const std::size_t from = stereo.size();
    stereo.resize(from + 2 * static_cast<std::size_t>(frames));
    mixer_->Mix(stereo.data() + from, static_cast<int>(frames));
    pulledFrames_ += frames;
}

void HeadlessAudioDevice::Close() {
    Pull();
    pulling_ = false;
    mixer_ = nullptr;
}

}  // namespace platform
