#pragma once
// The game's own sound mixer: any number of voices, each a channel playing one decoded sound
// with its own volume, pan, rate, loop and pause, summed in float and soft-limited so that
// many loud overlapping effects never clip hard or wrap around.
//
// With an audio device, the device's callback pulls mixed frames with Mix(). Without one
// (headless, or no sound card) the mixer follows a millisecond clock instead: sounds still
// start, advance and end on time, nothing is heard.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct Voice;

// The game mixes everything 3 dB down: a blow that destroys an enemy lands on top of the
// first explosion and the music, and that moment must still sum under full scale.
constexpr float kMasterGain = 0.7f;

class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    static constexpr int kOutputRate = 44100;  // frames per second, stereo
    using StartHook = std::function<void(const std::string& soundName, int channelId)>;

    // `masterGain` scales the whole mix before the limiter.
    static std::shared_ptr<Mixer> Create(float masterGain = 1.0f);
    ~Mixer();

    void FollowClock(std::function<int64_t()> clockMs);
    // An audio device is about to pull Mix(): the time the clock has run until now still
    // counts, from now on only what is mixed.
    void FollowDevice();
    void SetStartHook(StartHook hook);  // told of every sound that starts playing
    void Detach();                      // the owner is gone: time stops, no more hooks

    ChannelPtr NewChannel();
    // Starts the sound from its beginning on a channel of any mixer, or cues it paused.
    // False when the channel is not a mixer channel.
    static bool Start(const ChannelPtr& channel, const SoundPtr& sound, bool paused);

    // Overwrites `stereo` (2 floats per frame) with the mix of every playing voice.
    void Mix(float* stereo, int frames);
    int ActiveVoices() const;  // voices playing, cued or paused
    // Held, every voice stays where it is and nothing is heard; released, all play on.
    void SetHeld(bool held);
    // The player's loudness for the music (the sound that loops) and for every other sound, 0..1.
    void SetVolumes(float music, float effects);
    // Decodes ahead what streamed tracks being heard will need next; on the game's thread,
    // so the audio callback rarely has to decode itself.
    void Refill();

private:
    friend class MixerChannel;
    Mixer() = default;

    void StartVoice(const std::shared_ptr<Voice>& voice, const SoundPtr& sound, bool paused);
    void SetPaused(Voice& voice, bool paused);
    void Stop(Voice& voice);
    void Adjust(Voice& voice, const std::function<void(Voice&)>& change);
    bool Playing(Voice& voice);

    void CatchUpLocked();
    void AdvanceLocked(int64_t frames);
    void SweepLocked();

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> active_;
    std::function<int64_t()> clock_;
    int64_t clockMs_ = 0;  // the clock reading voices have been advanced to
    StartHook startHook_;
    float masterGain_ = 1.0f;
    float musicGain_ = 1.0f, effectsGain_ = 1.0f;
    bool held_ = false;
};

// Squeezes a mixed sample into (-1, 1): unchanged up to the knee, then bending smoothly
// towards full scale so loud passages compress instead of clipping.
float SoftLimit(float sample);

}  // namespace platform
