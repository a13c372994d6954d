#pragma once
// How many threads this process runs now, as the kernel lists them.

#include <filesystem>

inline int ThreadsOfThisProcess() {
    int threads = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++threads;
    return threads;
}
