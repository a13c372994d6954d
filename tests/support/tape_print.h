#pragma once
// Readable test failures for tape places and entries.

#include <ostream>

#include "platform/replay_tape.h"

namespace tape {

inline void PrintTo(const Position& at, std::ostream* os) { *os << "(" << at.step << ", " << at.poll << ")"; }

inline void PrintTo(const Entry& entry, std::ostream* os) {
    static const char* const kNames[] = {"clock", "down", "repeat", "up", "char", "close", "check"};
    PrintTo(entry.at, os);
    *os << " " << kNames[static_cast<int>(entry.kind)] << " " << entry.value;
}

}  // namespace tape
