/*
 * Finds, reads and writes the player's settings file, and keeps the settings in use for the run.
 * UseSettings stores a parsed Settings with its path in one static record. The Remember functions
 * change that record and write just the changed line back through SaveSetting, which writes a
 * temporary file and renames it over the old one. GameKeyOf maps a pressed key to the game key
 * through the player's bindings.
 */
#include "platform/player_settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/this_process.h"

namespace platform {
namespace {

struct InUse {
    Settings settings;
    std::string path;
};

InUse& Current() {
    static InUse current;
    return current;
}

// Treats null and "" alike as not given.
bool Given(const char* value) { return value && *value; }

// Paths are kept in UTF-8; Windows would read a plain string in its local code page instead.
std::filesystem::path FilePath(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(FilePath(path), std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

void Remember(std::string_view name, std::string_view value) {
    InUse& current = Current();
    // With no path, changes stay in memory only.
    if (current.path.empty()) return;
    if (!SaveSetting(current.path, name, value))
        std::fprintf(stderr, "Quendravox: could not write the settings file %s\n", current.path.c_str());
}

}  // namespace

std::string SettingsPathFor(const char* xdgConfigHome, const char* home) {
    // The first given base wins; with neither, "" means no file to LoadSettings and Remember.
    if (Given(xdgConfigHome)) return std::string(xdgConfigHome) + "/quendravox/settings";
    if (Given(home)) return std::string(home) + "/.config/quendravox/settings";
    return "";
}

std::string SettingsPathForAppData(const char* appData) {
    if (!Given(appData)) return "";
    std::string path = appData;
    // Adds a backslash only when missing, so a base with or without a trailing separator gives the
    // same path.
    if (path.back() != '\\' && path.back() != '/') path += '\\';
    return path + "Quendravox\\settings";
}

Settings LoadSettings(const std::string& path, std::FILE* warnings) {
    std::string text;
    // A missing or unreadable file is no error: it yields default Settings.
    if (path.empty() || !ReadFile(path, text)) return Settings();
    std::vector<SettingsWarning> found;
    Settings settings = ParseSettings(text, found);
    for (const SettingsWarning& warning : found)
        std::fprintf(warnings, "Quendravox: %s:%d: %s\n", path.c_str(), warning.line, warning.message.c_str());
    return settings;
}

bool SaveSetting(const std::string& path, std::string_view name, std::string_view value) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file = FilePath(path);
    // The error is ignored here; a directory that cannot be made shows up when the temporary fails
    // to write.
    fs::create_directories(file.parent_path(), error);
    std::string text;
    ReadFile(path, text);  // none yet: a file with this one line
    // The process id keeps two running copies from writing the same temporary, and the rename puts
    // a complete file in place.
    const fs::path temporary = FilePath(path + ".new-" + std::to_string(ThisProcessId()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << WithSetting(text, name, value);
        out.flush();
        // Checked after flush, so a failed write is caught before anything replaces the file.
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, file, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

void UseSettings(const Settings& settings, const std::string& path) { Current() = {settings, path}; }

const Settings& ActiveSettings() { return Current().settings; }

void RememberFullscreen(bool fullscreen) {
    Settings& settings = Current().settings;
    if (settings.fullscreen == fullscreen) return;
    settings.fullscreen = fullscreen;
    Remember("fullscreen", fullscreen ? "yes" : "no");
}

void RememberWindowScale(int scale) {
    Settings& settings = Current().settings;
    // Scales outside 1..kLargestWindowScale are ignored, and an unchanged value writes nothing.
    if (scale < 1 || scale > kLargestWindowScale || settings.windowScale == scale) return;
    settings.windowScale = scale;
    Remember("window_scale", std::to_string(scale));
}

int GameKeyOf(int key) {
    const Settings& settings = Current().settings;
    // settings.keys runs parallel to kBindableActions by index.
    for (std::size_t i = 0; i < kBindableActions.size(); ++i)
        if (settings.keys[i] == key) return kBindableActions[i].gameKey;
    // Say an action's gameKey is 80 and the player bound it to 81. Pressing 81 gives 80, and
    // pressing 80 gives 0. A key no action uses passes through unchanged.
    for (const BindableAction& action : kBindableActions)
        if (action.gameKey == key) return 0;  // its action is on another key now
    return key;
}

}  // namespace platform
