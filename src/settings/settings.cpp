/*
 * Reads and rewrites the settings text. ParseSettings splits it into lines, strips comments and
 * blanks, and passes each name = value to Apply, which sets one field of Settings or says why not.
 * Key bindings accepted on the way are remembered per action with their lines, so that once all
 * lines are read, clashes can be undone by taking back the latest binding until each key does one
 * thing. WithSetting edits the text for one setting, finding the last line that names it with the
 * parser's trimming and comment rules.
 */
#include "settings/settings.h"

#include <algorithm>

#include "platform/input/key_names.h"
#include "platform/system/quoted_text.h"
#include "platform/system/whole_number.h"

namespace platform {
namespace {

// Some editors begin a UTF-8 file with this mark; it is no part of the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

// Carriage returns are trimmed too, so CRLF lines read as plain ones; an all-blank text gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The name of the setting a line sets ("" for blank lines, comments and lines without '=').
std::string_view NameOnLine(std::string_view line) {
    line = Trimmed(line.substr(0, line.find('#')));
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
}

// Only these exact lowercase words are understood, and `on` is set only on a match, so a bad value
// leaves the setting as it was. The assignment inside each return yields true in both loops.
bool ParseSwitch(std::string_view text, bool& on) {
    for (std::string_view yes : {"yes", "true", "on", "1"})
        if (text == yes) return on = true;
    for (std::string_view no : {"no", "false", "off", "0"})
        if (text == no) return !(on = false);
    return false;
}

// Sets one setting from its text; the reason it could not, or "".
std::string Apply(Settings& settings, std::string_view name, std::string_view value, int& boundAction) {
    boundAction = -1;
    const std::string quoted = QuotedText(value);
    if (name == "fullscreen") {
        if (!ParseSwitch(value, settings.fullscreen)) return "fullscreen is yes or no, not " + quoted;
    } else if (name == "window_scale") {
        if (!ParseWholeNumber(value, 1, kLargestWindowScale, settings.windowScale))
            return "window_scale is a whole number from 1 to " + std::to_string(kLargestWindowScale) + ", not " + quoted;
    } else if (name == "frame_pacing") {
        if (value == "display") settings.framePacing = FramePacing::DISPLAY;
        else if (value == "unpaced") settings.framePacing = FramePacing::UNPACED;
        else return "frame_pacing is display or unpaced, not " + quoted;
    } else if (name == "flashes") {
        if (value == "full") settings.reducedFlashes = false;
        else if (value == "reduced") settings.reducedFlashes = true;
        else return "flashes is full or reduced, not " + quoted;
    } else if (name == "screen_shake") {
        if (!ParseSwitch(value, settings.screenShake)) return "screen_shake is on or off, not " + quoted;
    } else if (name == "music_volume" || name == "effects_volume") {
        int& volume = name == "music_volume" ? settings.musicVolume : settings.effectsVolume;
        if (!ParseWholeNumber(value, 0, 100, volume))
            return std::string(name) + " is a whole number from 0 to 100, not " + quoted;
    } else {
        // Any other name is looked up among the bindable actions. A 0 from KeyNamed is taken as no
        // such key, and the binding stays as it was.
        for (std::size_t i = 0; i < kBindableActions.size(); ++i) {
            if (kBindableActions[i].setting != name) continue;
            const int key = KeyNamed(value);
            if (key == 0) return "no key is called " + quoted + " (keys are named like Z, Left, Space, Enter, F5)";
            settings.keys[i] = key;
            boundAction = static_cast<int>(i);
            return "";
        }
        return "there is no setting called " + QuotedText(name);
    }
    return "";
}

}  // namespace

Settings::Settings() {
    for (std::size_t i = 0; i < kBindableActions.size(); ++i) keys[i] = kBindableActions[i].gameKey;
}

int Settings::KeyFor(int gameKey) const {
    for (std::size_t i = 0; i < kBindableActions.size(); ++i)
        if (kBindableActions[i].gameKey == gameKey) return keys[i];
    return gameKey;
}

Settings ParseSettings(std::string_view text, std::vector<SettingsWarning>& warnings) {
    Settings settings;
    text = WithoutByteOrderMark(text);
    // Only the warnings this call adds are sorted at the end; those already in the vector keep
    // their place.
    const std::size_t firstWarning = warnings.size();
    // Each action's keys as the lines set them, the last one in force; none: its default key.
    struct Binding {
        int line, key;
    };
    std::array<std::vector<Binding>, kBindableActions.size()> bindings;
    int lineNumber = 0;
    // Lines are counted from 1, blank and comment lines included, so warnings point at the file's
    // own lines. Text after the last '\n' is read as a final line, and a trailing '\n' adds none.
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view whole = text.substr(start, end - start);
        const std::string_view line = Trimmed(whole.substr(0, whole.find('#')));
        start = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            warnings.push_back({lineNumber, "expected a setting as name = value; the line is ignored"});
            continue;
        }
        const std::string_view name = Trimmed(line.substr(0, equals)), value = Trimmed(line.substr(equals + 1));
        if (name.empty()) {
            warnings.push_back({lineNumber, "a value without the name of its setting; the line is ignored"});
            continue;
        }
        int action = -1;
        // A line not understood changes nothing: the setting stays as the lines before left it.
        const std::string problem = Apply(settings, name, value, action);
        // Only accepted bindings enter the history, each with its line and the key it set.
        if (!problem.empty()) warnings.push_back({lineNumber, problem + "; the line is ignored"});
        else if (action >= 0) bindings[action].push_back({lineNumber, settings.keys[action]});
    }

    // One key does one thing. Of two actions on one key, the one the file put there last goes
    // back to the key its earlier lines gave it (its default, if none), and so on until no two
    // share a key.
    const Settings defaults;
    auto lineOf = [&](std::size_t action) { return bindings[action].empty() ? 0 : bindings[action].back().line; };
    for (;;) {
        int latest = -1;
        for (std::size_t i = 0; i < kBindableActions.size(); ++i) {
            // Among file-bound actions that share a key with another, the one bound on the latest
            // line is chosen; no two actions share a line, since each line binds one action.
            if (lineOf(i) == 0 || (latest >= 0 && lineOf(i) < lineOf(latest))) continue;
            for (std::size_t other = 0; other < kBindableActions.size(); ++other)
                if (other != i && settings.keys[other] == settings.keys[i]) latest = static_cast<int>(i);
        }
        if (latest < 0) break;
        for (std::size_t other = 0; other < kBindableActions.size(); ++other) {
            if (static_cast<int>(other) == latest || settings.keys[other] != settings.keys[latest]) continue;
            warnings.push_back({lineOf(latest), KeyName(settings.keys[latest]) + " already does " +
                                                    std::string(kBindableActions[other].doing) +
                                                    "; the line is ignored"});
            break;
        }
        bindings[latest].pop_back();
        settings.keys[latest] = bindings[latest].empty() ? defaults.keys[latest] : bindings[latest].back().key;
    }
    // The clash warnings were added out of line order; a stable sort keeps warnings on the same
    // line in the order they were added.
    std::stable_sort(warnings.begin() + static_cast<std::ptrdiff_t>(firstWarning), warnings.end(),
                     [](const SettingsWarning& a, const SettingsWarning& b) { return a.line < b.line; });
    return settings;
}

std::string WithSetting(std::string_view text, std::string_view name, std::string_view value) {
    const bool marked = text.starts_with(kByteOrderMark);
    text = WithoutByteOrderMark(text);
    const auto firstBreak = text.find('\n');
    const bool crlf = firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r';
    const std::string_view lineEnd = crlf ? "\r\n" : "\n";

    // Records the last line naming the setting, since later lines override earlier ones when
    // parsed.
    std::size_t lastStart = std::string_view::npos, lastEnd = 0;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        if (NameOnLine(text.substr(start, end - start)) == name) {
            lastStart = start;
            lastEnd = end;
        }
        start = end + 1;
    }
    std::string result = marked ? std::string(kByteOrderMark) : std::string();
    const std::string wanted = std::string(name) + " = " + std::string(value);
    if (lastStart != std::string_view::npos) {
        std::string_view old = text.substr(lastStart, lastEnd - lastStart);
        const bool carriageReturn = old.ends_with('\r');
        if (carriageReturn) old.remove_suffix(1);
        // The player's comment on the line stays, as far from the value as it was.
        std::string comment;
        if (const auto hash = old.find('#'); hash != std::string_view::npos) {
            // spaces is the last character before the blanks ahead of '#'. Example: "fullscreen =
            // no   # big" becomes "fullscreen = yes   # big", and with no blank before '#', one
            // space is put in.
            const auto spaces = old.find_last_not_of(" \t", hash - 1);
            if (hash == spaces + 1) comment = ' ';
            comment.append(old.substr(spaces + 1));
        }
        return result.append(text.substr(0, lastStart))
            .append(wanted + comment + (carriageReturn ? "\r" : ""))
            .append(text.substr(lastEnd));
    }
    result.append(text);
    // A last line without a line end gets one first, so the new setting starts a line of its own.
    if (!text.empty() && text.back() != '\n') result.append(lineEnd);
    return result.append(wanted).append(lineEnd);
}

}  // namespace platform
