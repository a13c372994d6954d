#include "platform/sdl/sdl_audio_device.h"

#include "platform/audio/mixer.h"
#include "platform/sdl/library_chatter.h"

namespace platform {
namespace {

constexpr int kBufferFrames = 1024;

void MixInto(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    Close();
    if (systemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open(Mixer& mixer) {
    // Each try starts the audio system afresh: after the sound server restarted, only a new
    // start connects to the new one.
    if (systemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SilenceSoundLibrary();  // without a sound card ALSA would print eight lines at every try
    systemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!systemStarted_) {
        SDL_TLSCleanup();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = Mixer::kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = MixInto;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts our float stereo to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // opens paused
    // The tries run on threads of their own, which SDL does not know of: what it keeps for the
    // thread (its error message) would stay behind at every try.
    SDL_TLSCleanup();
    return device_ != 0;
}

void SdlAudioDevice::Start() {
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::Close() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
}

}  // namespace platform
