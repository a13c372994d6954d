// Loading sounds from the embedded store and starting them on channels.

#include "platform/audio/mixer.h"
#include "platform/audio/sound_data.h"
#include "platform/backend.h"
#include "platform/embedded_store.h"
#include "platform/platform.h"

SoundPtr LoadSound(const std::string& name, int flags) {
    platform::EmbeddedFile file = platform::FindEmbeddedFile(name, "sound");
    auto data = std::make_shared<SoundData>();
    const bool loops = (flags & 1) != 0;
    // A looping sound is the music: long, so it is decoded while it plays, not held whole.
    platform::ActiveBackend().DecodeSound(data, file.name, file.bytes, file.size, loops);

    auto sound = std::make_shared<TSound>();
    sound->name = file.name;
    sound->loops = loops;
    sound->data = std::move(data);
    return sound;
}

ChannelPtr AllocChannel() { return platform::ActiveBackend().Audio().NewChannel(); }

ChannelPtr PlayOnChannel(const SoundPtr& sound, const ChannelPtr& channel) {
    ChannelPtr target = channel ? channel : AllocChannel();
    if (!sound) return target;
    platform::ActiveBackend().SoundWanted(sound->data);
    platform::Mixer::Start(target, sound, false);
    return target;
}

void Cue(const SoundPtr& sound, const ChannelPtr& channel) {
    if (!sound || !channel) return;
    platform::ActiveBackend().SoundWanted(sound->data);
    platform::Mixer::Start(channel, sound, true);
}

// A channel keeps what it plays alive; a copy shares the decoded samples, so it costs little
// and stays valid however this sound is owned.
ChannelPtr TSound::Play(const ChannelPtr& channel) {
    return PlayOnChannel(std::make_shared<TSound>(*this), channel);
}

void TSound::Cue(const ChannelPtr& channel) { ::Cue(std::make_shared<TSound>(*this), channel); }
