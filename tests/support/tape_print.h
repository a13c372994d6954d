/*
 * Lets gtest print a tape position as (step, poll) and an entry as its position, the name of its
 * kind and its value.
 */
#pragma once
// Readable test failures for tape places and entries.

#include <ostream>

#include "replay/replay_tape.h"

namespace tape {

inline std::ostream& operator<<(std::ostream& os, const Position& at) {
    return os << "(" << at.step << ", " << at.poll << ")";
}

inline std::ostream& operator<<(std::ostream& os, const Entry& entry) {
    // The names are indexed by the kind's integer value, in the same order as the kinds.
    static const char* const kNames[] = {"clock", "down", "repeat", "up", "char", "close", "check", "focus-lost"};
    return os << entry.at << " " << kNames[static_cast<int>(entry.kind)] << " " << entry.value;
}

}  // namespace tape
