/*
 * Builds a quoted copy of outside text for messages, counting UTF-8 characters by their lead bytes
 * and escaping control bytes, quote and backslash.
 */
#include "platform/system/quoted_text.h"

#include <cstdio>

namespace platform {
namespace {

// A byte that begins a character in UTF-8 (any byte but a continuation byte).
bool BeginsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string QuotedText(std::string_view text) {
    std::string quoted(1, '"');
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Counting happens only at lead bytes, so the 61st character's first byte stops the copy
        // and no character is cut in half.
        if (BeginsCharacter(byte) && ++characters > kLongestQuote) {
            quoted += "...";
            break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else {
            if (byte == '"' || byte == '\\') quoted += '\\';
            quoted += static_cast<char>(byte);
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace platform
