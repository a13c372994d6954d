#include "platform/audio/audio_output.h"

#include <algorithm>
#include <utility>

#include "platform/audio/mixer.h"

namespace platform {

AudioOutput::AudioOutput(std::shared_ptr<Mixer> mixer, std::function<int64_t()> clockMs,
                         std::unique_ptr<AudioDevice> device, bool retryInBackground)
    : mixer_(std::move(mixer)),
      clockMs_(std::move(clockMs)),
      device_(std::move(device)),
      retryInBackground_(retryInBackground) {
    mixer_->FollowClock(clockMs_);  // silent but on time until a device is heard
}

AudioOutput::~AudioOutput() {
    if (tryThread_.joinable()) tryThread_.join();
    if (state_ == State::OPEN) device_->Close();
    mixer_->FollowClock(nullptr);  // the clock may belong to a backend on its way out
}

void AudioOutput::Open() {
    if (state_ != State::CLOSED) return;
    state_ = State::TRYING;
    Try();
}

void AudioOutput::OpenInBackground() {
    if (!retryInBackground_) {
        Open();
        return;
    }
    if (state_ != State::CLOSED) return;
    state_ = State::TRYING;
    tryThread_ = std::thread([this] { Try(); });
}

void AudioOutput::DeviceLost() {
    if (state_ != State::OPEN) return;
    device_->Close();
    mixer_->FollowClock(clockMs_);
    nextTryMs_ = clockMs_() + kFirstRetryMs;
    pauseMs_ = std::min(2 * kFirstRetryMs, kLongestRetryMs);
    state_ = State::WAITING;
}

void AudioOutput::Poll() {
    if (state_ != State::WAITING || clockMs_() < nextTryMs_) return;
    state_ = State::TRYING;
    if (!retryInBackground_) {
        Try();
        return;
    }
    if (tryThread_.joinable()) tryThread_.join();  // the last try has finished: it left TRYING
    tryThread_ = std::thread([this] { Try(); });
}

void AudioOutput::Try() {
    // The mixer keeps following the clock until the device really starts pulling, so no
    // moment is counted twice or lost.
    const bool first = std::exchange(firstTry_, false);
    if (device_->Open(*mixer_)) {
        mixer_->FollowDevice();
        device_->Start();
        state_ = State::OPEN;
        return;
    }
    if (first && noDeviceAtFirst_) noDeviceAtFirst_();
    nextTryMs_ = clockMs_() + pauseMs_;
    pauseMs_ = std::min(2 * pauseMs_, kLongestRetryMs);
    state_ = State::WAITING;
}

}  // namespace platform
