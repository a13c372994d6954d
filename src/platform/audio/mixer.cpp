#include "platform/audio/mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/sound_data.h"

namespace platform {

struct Voice {
    int channelId = 0;
    SoundPtr sound;         // null: never had a sound
    double position = 0.0;  // frames into the sound
    float volume = 1.0f;
    float pan = 0.0f;
    float rate = 1.0f;
    bool paused = false;
    bool ended = false;     // played out or stopped
    bool started = false;   // unpaused at least once since it was cued
    bool listed = false;    // in the mixer's active list
    bool twin = false;      // started on top of the same sound: silent, see StartVoice
};

class MixerChannel : public TChannel {
public:
    MixerChannel(std::shared_ptr<Mixer> mixer, std::shared_ptr<Voice> voice)
        : mixer_(std::move(mixer)), voice_(std::move(voice)) {
        id = voice_->channelId;
    }

    void Stop() override { mixer_->Stop(*voice_); }
    void SetPaused(int paused) override { mixer_->SetPaused(*voice_, paused != 0); }
    void SetVolume(float volume) override {
        mixer_->Adjust(*voice_, [&](Voice& v) { v.volume = std::clamp(volume, 0.0f, 1.0f); });
    }
    void SetPan(float pan) override {
        mixer_->Adjust(*voice_, [&](Voice& v) { v.pan = std::clamp(pan, -1.0f, 1.0f); });
    }
    void SetDepth(float) override {}
    void SetRate(float rate) override {
        mixer_->Adjust(*voice_, [&](Voice& v) { v.rate = std::max(rate, 0.0f); });
    }
    int Playing() const override { return mixer_->Playing(*voice_) ? 1 : 0; }

    Mixer& OwnMixer() const { return *mixer_; }
    const std::shared_ptr<Voice>& OwnVoice() const { return voice_; }

private:
    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<Voice> voice_;
};

namespace {

constexpr float kKnee = 0.8f;
constexpr float kSampleScale = 1.0f / 32768.0f;
constexpr double kTwinFrames = Mixer::kOutputRate / 100.0;  // 10 ms: heard as one start

std::atomic<int> g_nextChannelId{1};

const SoundData* ReadyData(const Voice& voice) {
    if (!voice.sound || !voice.sound->data) return nullptr;
    const SoundData* data = voice.sound->data.get();
    return data->ready.load(std::memory_order_acquire) ? data : nullptr;
}

bool Audible(const Voice& voice) { return voice.sound && !voice.paused && !voice.ended; }

double StepOf(const Voice& voice, const SoundData& data) {
    return static_cast<double>(voice.rate) * data.rate / Mixer::kOutputRate;
}

// Moves the play position past the end: wraps a looping sound, ends any other.
void SettleEnd(Voice& voice, std::size_t length) {
    if (voice.position < static_cast<double>(length)) return;
    if (voice.sound->loops && length > 0) {
        voice.position = std::fmod(voice.position, static_cast<double>(length));
    } else {
        voice.ended = true;
    }
}

// The player's loudness for music (the sound that loops) and for every other sound.
struct PlayerVolumes {
    float music = 1.0f, effects = 1.0f;
};

// The voice's gains on each side, from 16-bit samples to the float mix.
void GainsOf(const Voice& voice, const PlayerVolumes& player, float& left, float& right) {
    const float volume = voice.twin ? 0.0f : voice.volume * (voice.sound->loops ? player.music : player.effects);
    left = volume * std::min(1.0f, 1.0f - voice.pan) * kSampleScale;
    right = volume * std::min(1.0f, 1.0f + voice.pan) * kSampleScale;
}

// Adds to one stereo frame of the mix the sound `frac` of the way from frame i0 to frame i1.
void AddBetween(const std::int16_t* samples, int channels, std::size_t i0, std::size_t i1, float frac,
                float gainLeft, float gainRight, float* stereo) {
    const float l0 = samples[i0 * channels], l1 = samples[i1 * channels];
    const float left = l0 + (l1 - l0) * frac;
    float right = left;
    if (channels == 2) {
        const float r0 = samples[i0 * 2 + 1], r1 = samples[i1 * 2 + 1];
        right = r0 + (r1 - r0) * frac;
    }
    stereo[0] += left * gainLeft;
    stereo[1] += right * gainRight;
}

void RenderVoice(Voice& voice, const SoundData& data, float* out, int frames, const PlayerVolumes& player) {
    const std::size_t length = data.Frames();
    const int channels = data.channels;
    const std::int16_t* samples = data.samples.data();
    const bool loops = voice.sound->loops;
    const double step = StepOf(voice, data);
    float gainLeft = 0, gainRight = 0;
    GainsOf(voice, player, gainLeft, gainRight);

    for (int i = 0; i < frames; ++i) {
        SettleEnd(voice, length);
        if (voice.ended) return;
        const std::size_t i0 = static_cast<std::size_t>(voice.position);
        std::size_t i1 = i0 + 1;
        if (i1 >= length) i1 = loops ? 0 : i0;
        const float frac = static_cast<float>(voice.position - static_cast<double>(i0));
        AddBetween(samples, channels, i0, i1, frac, gainLeft, gainRight, out + 2 * i);
        voice.position += step;
    }
    SettleEnd(voice, length);
}

// A streamed track: the frames this stretch of the mix reads are fetched in one go (the
// stream wraps them round the loop), then read as from a short sound of their own.
void RenderStreamedVoice(Voice& voice, const SoundData& data, float* out, int frames,
                         const PlayerVolumes& player) {
    const std::size_t length = data.Frames();
    SettleEnd(voice, length);
    if (voice.ended || frames <= 0) return;
    const int channels = data.channels;
    const bool loops = voice.sound->loops;
    const double step = StepOf(voice, data);
    float gainLeft = 0, gainRight = 0;
    GainsOf(voice, player, gainLeft, gainRight);

    const std::size_t first = static_cast<std::size_t>(voice.position);
    double local = voice.position - static_cast<double>(first);
    // Frames left before a one-shot ends; a loop reads on round its start.
    const std::size_t reach = static_cast<std::size_t>(local + step * (frames - 1)) + 2;
    const std::size_t span = loops ? reach : std::min(reach, length - first);
    thread_local std::vector<std::int16_t> window;
    window.resize(span * static_cast<std::size_t>(channels));
    data.stream->Read(first, span, window.data());
    const std::int16_t* samples = window.data();

    for (int i = 0; i < frames; ++i) {
        const std::size_t i0 = static_cast<std::size_t>(local);
        if (i0 >= span) break;  // a one-shot ran out
        const std::size_t i1 = std::min(i0 + 1, span - 1);
        const float frac = static_cast<float>(local - static_cast<double>(i0));
        AddBetween(samples, channels, i0, i1, frac, gainLeft, gainRight, out + 2 * i);
        local += step;
    }
    voice.position = static_cast<double>(first) + local;
    SettleEnd(voice, length);
}

}  // namespace

float SoftLimit(float sample) {
    const float magnitude = std::fabs(sample);
    if (magnitude <= kKnee) return sample;
    if (!(magnitude < 1e30f)) return sample > 0 ? 1.0f : (sample < 0 ? -1.0f : 0.0f);  // inf, NaN
    const float over = magnitude - kKnee;
    const float room = 1.0f - kKnee;
    const float limited = kKnee + room * over / (over + room);
    return std::copysign(std::min(limited, 0.99997f), sample);
}

std::shared_ptr<Mixer> Mixer::Create(float masterGain) {
    auto mixer = std::shared_ptr<Mixer>(new Mixer());
    mixer->masterGain_ = masterGain;
    mixer->active_.reserve(64);
    return mixer;
}

Mixer::~Mixer() = default;

void Mixer::FollowClock(std::function<int64_t()> clockMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    clock_ = std::move(clockMs);
    clockMs_ = clock_ ? clock_() : 0;
}

void Mixer::FollowDevice() {
    std::lock_guard<std::mutex> lock(mutex_);
    CatchUpLocked();
    clock_ = nullptr;
}

void Mixer::SetStartHook(StartHook hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    startHook_ = std::move(hook);
}

void Mixer::Detach() {
    std::lock_guard<std::mutex> lock(mutex_);
    CatchUpLocked();
    clock_ = nullptr;
    startHook_ = nullptr;
}

ChannelPtr Mixer::NewChannel() {
    auto voice = std::make_shared<Voice>();
    voice->channelId = g_nextChannelId.fetch_add(1);
    return std::make_shared<MixerChannel>(shared_from_this(), voice);
}

bool Mixer::Start(const ChannelPtr& channel, const SoundPtr& sound, bool paused) {
    auto* mixerChannel = dynamic_cast<MixerChannel*>(channel.get());
    if (!mixerChannel) return false;
    mixerChannel->OwnMixer().StartVoice(mixerChannel->OwnVoice(), sound, paused);
    return true;
}

void Mixer::StartVoice(const std::shared_ptr<Voice>& voice, const SoundPtr& sound, bool paused) {
    StartHook hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        CatchUpLocked();
        SweepLocked();
        voice->sound = sound;
        voice->position = 0.0;
        voice->paused = paused;
        voice->ended = !sound;
        voice->started = !paused;
        // One blow striking two enemies starts its sound twice in the same moment. The two
        // copies would add in phase, twice as loud and into the limiter; the second plays
        // silently instead, so the channel still runs its course for the game.
        voice->twin = false;
        if (sound && !paused)
            for (const auto& other : active_)
                if (other != voice && other->sound == sound && other->started && !other->ended && !other->twin &&
                    other->position < kTwinFrames)
                    voice->twin = true;
        if (sound && !voice->listed) {
            active_.push_back(voice);
            voice->listed = true;
        }
        if (sound && !paused) hook = startHook_;
    }
    if (hook) hook(sound->name, voice->channelId);
}

void Mixer::SetPaused(Voice& voice, bool paused) {
    StartHook hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        CatchUpLocked();
        if (!voice.sound || voice.ended) return;
        if (paused) {
            voice.paused = true;
            return;
        }
        voice.paused = false;
        if (!voice.started) {
            voice.started = true;
            hook = startHook_;
        }
    }
    if (hook) hook(voice.sound->name, voice.channelId);
}

void Mixer::Stop(Voice& voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    CatchUpLocked();
    if (voice.sound) voice.ended = true;
}

void Mixer::Adjust(Voice& voice, const std::function<void(Voice&)>& change) {
    std::lock_guard<std::mutex> lock(mutex_);
    CatchUpLocked();  // the old setting applies up to now
    change(voice);
}

bool Mixer::Playing(Voice& voice) {
    std::lock_guard<std::mutex> lock(mutex_);
    CatchUpLocked();
    return Audible(voice);
}

int Mixer::ActiveVoices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    int count = 0;
    for (const auto& voice : active_) count += voice->ended ? 0 : 1;
    return count;
}

void Mixer::SetHeld(bool held) {
    std::lock_guard<std::mutex> lock(mutex_);
    CatchUpLocked();  // what played before the hold still counts
    held_ = held;
}

void Mixer::SetVolumes(float music, float effects) {
    std::lock_guard<std::mutex> lock(mutex_);
    musicGain_ = std::clamp(music, 0.0f, 1.0f);
    effectsGain_ = std::clamp(effects, 0.0f, 1.0f);
}

void Mixer::Mix(float* stereo, int frames) {
    std::fill(stereo, stereo + 2 * static_cast<std::size_t>(frames), 0.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    if (held_) return;
    for (const auto& voice : active_) {
        if (!Audible(*voice)) continue;
        const SoundData* data = ReadyData(*voice);
        if (!data) continue;
        const PlayerVolumes player{musicGain_, effectsGain_};
        if (data->stream) RenderStreamedVoice(*voice, *data, stereo, frames, player);
        else RenderVoice(*voice, *data, stereo, frames, player);
    }
    for (int i = 0; i < 2 * frames; ++i) stereo[i] = SoftLimit(stereo[i] * masterGain_);
}

namespace {
// Decoded ahead at most at each look at the system: five times what plays meanwhile at 60
// looks a second, and more than plays between the looks of a minimised window (10 a second).
constexpr std::size_t kStreamFramesPerLook = Mixer::kOutputRate / 5;
}  // namespace

void Mixer::Refill() {
    std::vector<std::shared_ptr<MusicStream>> streams;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Following the clock nothing is heard, so nothing needs decoding ahead.
        if (clock_ || held_) return;
        for (const auto& voice : active_)
            if (const SoundData* data = ReadyData(*voice); data && data->stream && Audible(*voice))
                streams.push_back(data->stream);
    }
    // Outside the mixer's lock: the audio callback never waits for more than a piece. A share at
    // each look, so that a track just started fills its few seconds ahead over several frames
    // instead of holding up one of them.
    for (const auto& stream : streams) stream->Refill(kStreamFramesPerLook);
}

void Mixer::CatchUpLocked() {
    if (!clock_) return;
    const int64_t now = clock_();
    if (now > clockMs_ && !held_) {
        AdvanceLocked(now * kOutputRate / 1000 - clockMs_ * kOutputRate / 1000);
    }
    clockMs_ = now;
}

void Mixer::AdvanceLocked(int64_t frames) {
    for (const auto& voice : active_) {
        if (!Audible(*voice)) continue;
        const SoundData* data = ReadyData(*voice);
        if (!data) continue;  // still decoding: it starts once the samples are there
        voice->position += static_cast<double>(frames) * StepOf(*voice, *data);
        SettleEnd(*voice, data->Frames());
    }
}

// Runs on the game thread only, so the last reference to a sound is never dropped inside
// the audio callback.
void Mixer::SweepLocked() {
    auto finished = [](const std::shared_ptr<Voice>& voice) {
        // A paused voice only its list still knows of can never be resumed.
        return voice->ended || (voice->paused && voice.use_count() == 1);
    };
    for (auto& voice : active_) {
        if (finished(voice)) {
            voice->listed = false;
            voice->sound.reset();
        }
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const std::shared_ptr<Voice>& voice) { return !voice->listed; }),
                  active_.end());
}

}  // namespace platform
