// Feeds arbitrary bytes to the game's Ogg Vorbis loader: a damaged sound must be refused or
// decoded as far as it goes, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "platform/audio/ogg_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        platform::OggStream stream(data, size);
        if (stream.Channels() < 1 || stream.Channels() > 2 || stream.Rate() < 1) __builtin_trap();
        std::vector<std::int16_t> samples = stream.DecodeAll();
        if (samples.size() % stream.Channels() != 0) __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
