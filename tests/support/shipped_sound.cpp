/*
 * Decodes each embedded sound once per name, keeps it in a map local to the function, and returns
 * the kept copy on later calls.
 */
#include "support/shipped_sound.h"

#include <cstdint>
#include <map>

#include "assets/embedded_files.h"
#include "platform/audio/ogg_decode.h"
#include "platform/embedded_store.h"

namespace testsupport {

const Decoded& shipped(const std::string& name) {
    static std::map<std::string, Decoded> cache;
    auto found = cache.find(name);
    if (found != cache.end()) return found->second;
    // The static's initializer registers the embedded files on the first cache miss only.
    static const bool registered = (registerEmbeddedFiles(), true);
    (void)registered;
    const platform::EmbeddedFile file = platform::FindEmbeddedFile("incbin::Music/" + name + ".ogg", "sound");
    platform::OggStream stream(file.bytes, file.size);
    Decoded d;
    d.channels = stream.Channels();
    // Scaling by 1/32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (std::int16_t s : stream.DecodeAll()) d.samples.push_back(s / 32768.0f);
    // References stay valid because std::map never moves its nodes when more are added.
    return cache.emplace(name, std::move(d)).first->second;
}

}  // namespace testsupport
