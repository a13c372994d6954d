#pragma once
// The default output of SDL's audio system, playing the game's mixer.

#include <SDL.h>

#include <atomic>

#include "platform/audio/audio_output.h"

namespace platform {

class SdlAudioDevice : public AudioDevice {
public:
    ~SdlAudioDevice() override;
    bool Open(Mixer& mixer) override;
    void Start() override;
    void Close() override;

    bool Is(SDL_AudioDeviceID id) const { return id != 0 && id == device_.load(); }

private:
    std::atomic<SDL_AudioDeviceID> device_{0};
    bool systemStarted_ = false;
};

}  // namespace platform
