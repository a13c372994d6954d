#pragma once
// The table of files compiled into the program, and the lookup every loader goes through.

#include <cstddef>
#include <string>

namespace platform {

struct EmbeddedFile {
    std::string name;  // registered name, without the "incbin::" prefix
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
};

void RegisterFile(const std::string& name, const unsigned char* bytes, std::size_t size);

// Resolves an "incbin::" name. `kind` ("picture", "sound") only words the AssetError thrown
// for a name without the prefix or one that was never registered.
EmbeddedFile FindEmbeddedFile(const std::string& incbinName, const char* kind);

}  // namespace platform
