/*
 * Translates between virtual-key numbers and their names in both directions. Letters and digits
 * name themselves, 112..123 are F1..F12, and the rest come from a fixed table. KeyNamed ignores
 * case, so "space", "SPACE" and "Space" all give 32.
 */
#include "platform/input/key_names.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

struct NamedKey {
    std::string_view name;
    int key;
};

// Keys that are not a letter, a digit or a function key.
constexpr std::array<NamedKey, 26> kNamedKeys{{
    {"Backspace", 8}, {"Tab", 9}, {"Enter", 13}, {"Shift", 16}, {"Ctrl", 17}, {"Alt", 18},
    {"Pause", 19}, {"CapsLock", 20}, {"Escape", 27}, {"Space", 32}, {"PageUp", 33}, {"PageDown", 34},
    {"End", 35}, {"Home", 36}, {"Left", 37}, {"Up", 38}, {"Right", 39}, {"Down", 40},
    {"Insert", 45}, {"Delete", 46}, {"Semicolon", 186}, {"Comma", 188}, {"Minus", 189},
    {"Period", 190}, {"Slash", 191}, {"Backslash", 220},
}};

// Compares byte by byte; the cast to unsigned char keeps tolower defined for bytes above 127.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string KeyName(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return std::string(1, static_cast<char>(virtualKey));
    // 112 - 111 = 1, so 112 gives "F1" and 123 gives "F12".
    if (virtualKey >= 112 && virtualKey <= 123) return std::string(1, 'F').append(std::to_string(virtualKey - 111));
    for (const NamedKey& named : kNamedKeys)
        if (named.key == virtualKey) return std::string(named.name);
    return "";
}

int KeyNamed(std::string_view name) {
    if (name.size() == 1) {
        // A lone character is upper-cased first, so "z" gives 90. Other single characters go on to
        // the tables.
        const int c = std::toupper(static_cast<unsigned char>(name[0]));
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    }
    // Builds each function key's name with KeyName and compares, so "f5" finds 116.
    for (int key = 112; key <= 123; ++key)
        if (SameLetters(name, KeyName(key))) return key;
    for (const NamedKey& named : kNamedKeys)
        if (SameLetters(name, named.name)) return named.key;
    return 0;
}

}  // namespace platform
