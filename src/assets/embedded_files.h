#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Registers the 81 pictures and sounds compiled into the program: every file under data/ but
// the icons, each by the name the game asks for it by.
void registerEmbeddedFiles();
// Their embedded names, in the order of their paths.
std::vector<std::string> embeddedFileNames();

// The window's icon: the game's icon at 64 px, as a PNG file.
struct EmbeddedBytes {
    const unsigned char* bytes;
    std::size_t size;
};
EmbeddedBytes windowIconPng();
