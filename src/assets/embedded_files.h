#pragma once
#include <string>
#include <vector>

// Registers the 81 pictures and sounds compiled into the program, in catalogue order.
void registerEmbeddedFiles();
// Their embedded names, in the same order.
std::vector<std::string> embeddedFileNames();
