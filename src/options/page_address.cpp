/*
 * Turns the query part of a page address into the arguments the command line takes.
 * argumentsOfQuery drops a leading '?' and everything from '#', splits the rest at '&', decodes
 * each name and value, and accepts only start-room, which keeps its value, and the switches demo
 * and loop. Each becomes "--name", followed by its value when it takes one. The first unknown
 * name, or a switch given a value, stops the reading and is reported in error.
 */
#include "options/page_address.h"

#include <array>

namespace {

struct PageOption {
    std::string_view name;
    bool takesValue;
};

constexpr std::array<PageOption, 3> kPageOptions{{{"start-room", true}, {"demo", false}, {"loop", false}}};

// Any other character gives -1, which decoded takes as a '%' to keep.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A name or value as typed before the browser encoded it: %XX is the byte XX, '+' a space. A
// '%' not followed by two hex digits stays as it is.
std::string decoded(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            plain += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            plain += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

std::string optionNames() {
    std::string names;
    for (std::size_t i = 0; i < kPageOptions.size(); ++i) {
        // Commas between names and "and" before the last: "start-room, demo and loop".
        if (i > 0) names += i + 1 == kPageOptions.size() ? " and " : ", ";
        names += kPageOptions[i].name;
    }
    return names;
}

}  // namespace

PageArguments argumentsOfQuery(std::string_view query) {
    PageArguments result;
    if (query.starts_with('?')) query.remove_prefix(1);
    if (const auto hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        // After the last part the query is empty, which ends the loop.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;  // "?demo&&loop" and a lone '?' mean nothing more
        const auto equals = part.find('=');
        const std::string name = decoded(part.substr(0, equals));
        const bool hasValue = equals != std::string_view::npos;
        // A name without '=' has no value, while "demo=" has an empty one; the check below lets
        // both through for a switch.
        const std::string value = hasValue ? decoded(part.substr(equals + 1)) : std::string();
        const PageOption* option = nullptr;
        for (const PageOption& known : kPageOptions)
            if (known.name == name) option = &known;
        if (!option) {
            result.error = "the page takes " + optionNames() + ", not \"" + name + "\"";
            return result;
        }
        if (!option->takesValue && hasValue && !value.empty()) {
            result.error = name + " takes no value, not \"" + value + "\"";
            return result;
        }
        // Arguments keep the query's order, so a name given twice reaches the parser twice.
        result.args.push_back("--" + name);
        if (option->takesValue) result.args.push_back(value);  // an empty one is the parser's to refuse
    }
    return result;
}
