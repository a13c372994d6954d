#pragma once
// Text from outside (a value in the settings file, an argument, a field of a recording) quoted
// in a message. Such text can be anything: a hundred megabytes on one line, a NUL byte that would
// end the message early, escape codes that would take over the terminal. The message shows
// enough of it to recognise, and shows it safely.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

constexpr std::size_t kLongestQuote = 60;  // characters of the text a message shows

// `text` in double quotes, at most kLongestQuote characters of it and "..." after them when
// there is more; control bytes, '"' and '\' are written as escapes (\x00, \", \\).
std::string QuotedText(std::string_view text);

}  // namespace platform
