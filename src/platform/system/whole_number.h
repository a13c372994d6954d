#pragma once
// Reading a whole number that a player typed (an option on the command line, a line of the
// settings file): all of the text, nothing around it, and within its range.

#include <charconv>
#include <string_view>

namespace platform {

// True, with `number` set, when `text` is a whole number from `lowest` to `highest`;
// otherwise false, and `number` keeps what it held.
inline bool ParseWholeNumber(std::string_view text, int lowest, int highest, int& number) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < lowest || parsed > highest) return false;
    number = parsed;
    return true;
}

}  // namespace platform
