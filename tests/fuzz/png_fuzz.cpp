// Feeds arbitrary bytes to the game's PNG loader: a damaged picture must be refused with an
// exception, never crash, read out of bounds or allocate without limit.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "platform/images/png_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        platform::Picture picture = platform::DecodePng(data, size);
        if (picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
