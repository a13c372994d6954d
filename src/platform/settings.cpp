/*
 * Reads and rewrites settings text made of "name = value" lines, where '#' starts a comment.
 * ParseSettings starts from the defaults and applies each line in order through Apply. A bad value
 * puts its setting back to the default and records a warning, and key bindings that collide are
 * settled once the whole text is read. WithSetting rewrites only the last line that sets a name,
 * or appends a new line, so the rest of the text stays as written.
 */
#include "platform/settings.h"

#include "platform/key_names.h"
#include "platform/whole_number.h"

namespace platform {
namespace {

// Strips spaces, tabs and carriage returns from both ends, so CRLF text parses like LF text. Text
// that is all blank gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The name of the setting a line sets ("" for blank lines, comments and lines without '=').
std::string_view NameOnLine(std::string_view line) {
    // With no '#', find returns npos and substr keeps the whole line.
    line = Trimmed(line.substr(0, line.find('#')));
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
}

// Returns true only when the text is recognised, and sets on only then. The assignment yields on's
// new value, so in the "no" branch !(false) returns true.
bool ParseSwitch(std::string_view text, bool& on) {
    for (std::string_view yes : {"yes", "true", "on", "1"})
        if (text == yes) return on = true;
    for (std::string_view no : {"no", "false", "off", "0"})
        if (text == no) return !(on = false);
    return false;
}

// Sets one setting from its text; the reason it could not, or "".
std::string Apply(Settings& settings, std::string_view name, std::string_view value, int& boundAction) {
    // The index stays -1 unless a key binding is set, so the caller can tell bindings from other
    // settings.
    boundAction = -1;
    std::string quoted(1, '"');
    quoted.append(value).push_back('"');
    if (name == "fullscreen") {
        if (!ParseSwitch(value, settings.fullscreen)) return "fullscreen is yes or no, not " + quoted;
    } else if (name == "window_scale") {
        if (!ParseWholeNumber(value, 1, kLargestWindowScale, settings.windowScale))
            return "window_scale is a whole number from 1 to " + std::to_string(kLargestWindowScale) + ", not " + quoted;
    } else if (name == "frame_pacing") {
        if (value == "display") settings.framePacing = FramePacing::DISPLAY;
        else if (value == "unpaced") settings.framePacing = FramePacing::UNPACED;
        else return "frame_pacing is display or unpaced, not " + quoted;
    } else if (name == "music_volume" || name == "effects_volume") {
        // Both volume names share one branch, which picks the field to set through a reference.
        int& volume = name == "music_volume" ? settings.musicVolume : settings.effectsVolume;
        if (!ParseWholeNumber(value, 0, 100, volume))
            return std::string(name) + " is a whole number from 0 to 100, not " + quoted;
    } else {
        // Any other name is looked up among the bindable actions' setting names, and the first
        // match is bound.
        for (std::size_t i = 0; i < kBindableActions.size(); ++i) {
            if (kBindableActions[i].setting != name) continue;
            const int key = KeyNamed(value);
            // KeyNamed returning 0 is taken to mean that no key has that name.
            if (key == 0) return "no key is called " + quoted + " (keys are named like Z, Left, Space, Enter, F5)";
            settings.keys[i] = key;
            boundAction = static_cast<int>(i);
            return "";
        }
        return "there is no setting called \"" + std::string(name) + "\"";
    }
    return "";
}

void ResetToDefault(Settings& settings, std::string_view name) {
    // A default-built Settings supplies each default value.
    const Settings defaults;
    // These are separate ifs, not else-ifs. A name that matches none of them changes nothing.
    if (name == "fullscreen") settings.fullscreen = defaults.fullscreen;
    if (name == "window_scale") settings.windowScale = defaults.windowScale;
    if (name == "frame_pacing") settings.framePacing = defaults.framePacing;
    if (name == "music_volume") settings.musicVolume = defaults.musicVolume;
    if (name == "effects_volume") settings.effectsVolume = defaults.effectsVolume;
    for (std::size_t i = 0; i < kBindableActions.size(); ++i)
        if (kBindableActions[i].setting == name) settings.keys[i] = defaults.keys[i];
}

}  // namespace

Settings::Settings() {
    // Each action starts on its own game key, so KeyFor returns a key unchanged until it is
    // rebound.
    for (std::size_t i = 0; i < kBindableActions.size(); ++i) keys[i] = kBindableActions[i].gameKey;
}

int Settings::KeyFor(int gameKey) const {
    for (std::size_t i = 0; i < kBindableActions.size(); ++i)
        if (kBindableActions[i].gameKey == gameKey) return keys[i];
    // A game key that no action binds maps to itself.
    return gameKey;
}

Settings ParseSettings(std::string_view text, std::vector<SettingsWarning>& warnings) {
    Settings settings;
    // Line numbers start at 1, so 0 here never stands for a real line.
    std::array<int, kBindableActions.size()> boundOnLine{};  // 0: the key is the default
    int lineNumber = 0;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view whole = text.substr(start, end - start);
        // The comment is cut before trimming, so "a = b # note" gives the value "b".
        const std::string_view line = Trimmed(whole.substr(0, whole.find('#')));
        // On a last line without a newline, end equals text.size(), so start passes the end and
        // the loop stops.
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
        const std::string problem = Apply(settings, name, value, action);
        if (!problem.empty()) {
            // The default stands, also over an earlier line that set it well.
            ResetToDefault(settings, name);
            for (std::size_t i = 0; i < kBindableActions.size(); ++i)
                if (kBindableActions[i].setting == name) boundOnLine[i] = 0;
            warnings.push_back({lineNumber, problem + "; using the default"});
            continue;
        }
        // Only the last good line that binds an action is remembered, because a later line
        // overrides an earlier one.
        if (action >= 0) boundOnLine[action] = lineNumber;
    }

    // One key does one thing. Of two actions on one key, the one the file put there last goes
    // back to its default key, and so on until no two share a key.
    const Settings defaults;
    for (;;) {
        int latest = -1;
        for (std::size_t i = 0; i < kBindableActions.size(); ++i) {
            if (boundOnLine[i] == 0 || (latest >= 0 && boundOnLine[i] < boundOnLine[latest])) continue;
            for (std::size_t other = 0; other < kBindableActions.size(); ++other)
                if (other != i && settings.keys[other] == settings.keys[i]) latest = static_cast<int>(i);
        }
        if (latest < 0) break;
        // The warning names the first other action on that key, and the break keeps each reset to
        // a single warning.
        for (std::size_t other = 0; other < kBindableActions.size(); ++other) {
            if (static_cast<int>(other) == latest || settings.keys[other] != settings.keys[latest]) continue;
            warnings.push_back({boundOnLine[latest], KeyName(settings.keys[latest]) + " already does " +
                                                         std::string(kBindableActions[other].doing) +
                                                         "; using the default"});
            break;
        }
        settings.keys[latest] = defaults.keys[latest];
        boundOnLine[latest] = 0;
    }
    return settings;
}

std::string WithSetting(std::string_view text, std::string_view name, std::string_view value) {
    const std::string wanted = std::string(name) + " = " + std::string(value);
    // lastStart staying npos means that no line sets the name.
    std::size_t lastStart = std::string_view::npos, lastEnd = 0;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // NameOnLine ignores comments, so a commented-out "# name = x" line is left alone. The
        // last matching line wins, just as it does in ParseSettings.
        if (NameOnLine(text.substr(start, end - start)) == name) {
            lastStart = start;
            lastEnd = end;
        }
        start = end + 1;
    }
    std::string result(text);
    // Only the text before the newline is replaced, so the line break stays. A comment on that
    // line is replaced as well.
    if (lastStart != std::string_view::npos) return result.replace(lastStart, lastEnd - lastStart, wanted);
    // A newline is added first when the text does not end in one, so the new setting starts on a
    // line of its own.
    if (!result.empty() && result.back() != '\n') result += '\n';
    return result + wanted + "\n";
}

}  // namespace platform
