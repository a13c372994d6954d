// Loading sounds from the embedded store and starting them on channels.

#include "platform/backend.h"
#include "platform/embedded_store.h"
#include "platform/mixer.h"
#include "platform/ogg_decode.h"
#include "platform/platform.h"
#include "platform/sound_data.h"

SoundPtr LoadSound(const std::string& name, int flags) {
    platform::EmbeddedFile file = platform::FindEmbeddedFile(name, "sound");
    auto data = std::make_shared<SoundData>();
    try {
        // Reading the headers now catches bytes that are no Ogg Vorbis at all; the samples
        // may be decoded later.
        platform::OggStream stream(file.bytes, file.size);
        data->channels = stream.Channels();
        data->rate = stream.Rate();
    } catch (const std::exception& e) {
        throw AssetError("cannot decode sound " + file.name + ": " + e.what());
    }
    auto& backend = platform::ActiveBackend();
    backend.Audio();  // the device opens before anything plays
    backend.DecodeSound(data, file.bytes, file.size);

    auto sound = std::make_shared<TSound>();
    sound->name = file.name;
    sound->loops = (flags & 1) != 0;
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
