#pragma once
// A pretend sound card for tests: it can be plugged in and pulled out, and while open it
// pulls mixed frames in step with the virtual clock and keeps everything it heard.

#include <cstdint>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/headless/headless.h"
#include "platform/headless/virtual_clock.h"

namespace platform {

class HeadlessAudioDevice : public AudioDevice {
public:
    explicit HeadlessAudioDevice(const VirtualClock& clock) : clock_(clock) {}

    bool Open(Mixer& mixer) override;  // only while plugged in
    void Start() override;
    void Close() override;             // hears up to now first

    void Pull();  // hears every frame up to the clock's now
    void SetPluggedIn(bool pluggedIn) { pluggedIn_ = pluggedIn; }
    bool IsOpen() const { return mixer_ != nullptr; }
    const std::vector<int64_t>& Tries() const { return tries_; }
    const std::vector<headless::HeardAudio>& Heard() const { return heard_; }

private:
    const VirtualClock& clock_;
    Mixer* mixer_ = nullptr;  // while open
    bool pulling_ = false;
    bool pluggedIn_ = false;
    int64_t pulledFrames_ = 0;  // output frames since the clock's 0
    std::vector<int64_t> tries_;
    std::vector<headless::HeardAudio> heard_;
};

}  // namespace platform
