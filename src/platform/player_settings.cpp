#include "platform/player_settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace platform {
namespace {

struct InUse {
    Settings settings;
    std::string where;
    SettingSaver save;  // empty: nothing is ever written
};

InUse& Current() {
    static InUse current;
    return current;
}

bool Given(const char* value) { return value && *value; }

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

void Remember(std::string_view name, std::string_view value) {
    InUse& current = Current();
    if (!current.save) return;
    if (!current.save(name, value))
        std::fprintf(stderr, "Quendravox: could not write %s\n", current.where.c_str());
}

}  // namespace

std::string SettingsPathFor(const char* xdgConfigHome, const char* home) {
    if (Given(xdgConfigHome)) return std::string(xdgConfigHome) + "/quendravox/settings";
    if (Given(home)) return std::string(home) + "/.config/quendravox/settings";
    return "";
}

Settings LoadSettings(const std::string& path, std::FILE* warnings) {
    std::string text;
    if (path.empty() || !ReadFile(path, text)) return Settings();
    return SettingsFromText(text, path, warnings);
}

Settings SettingsFromText(std::string_view text, const std::string& where, std::FILE* warnings) {
    std::vector<SettingsWarning> found;
    Settings settings = ParseSettings(text, found);
    for (const SettingsWarning& warning : found)
        std::fprintf(warnings, "Quendravox: %s:%d: %s\n", where.c_str(), warning.line, warning.message.c_str());
    return settings;
}

bool SaveSetting(const std::string& path, std::string_view name, std::string_view value) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::string text;
    ReadFile(path, text);  // none yet: a file with this one line
    const std::string temporary = path + ".new-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << WithSetting(text, name, value);
        out.flush();
        if (!out) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, path, error);
    if (!error) return true;
    fs::remove(temporary, error);
    return false;
}

void UseSettings(const Settings& settings, const std::string& path) {
    SettingSaver save;
    if (!path.empty())
        save = [path](std::string_view name, std::string_view value) { return SaveSetting(path, name, value); };
    UseSettings(settings, "the settings file " + path, std::move(save));
}

void UseSettings(const Settings& settings, const std::string& where, SettingSaver save) {
    Current() = {settings, where, std::move(save)};
}

const Settings& ActiveSettings() { return Current().settings; }

void RememberFullscreen(bool fullscreen) {
    Settings& settings = Current().settings;
    if (settings.fullscreen == fullscreen) return;
    settings.fullscreen = fullscreen;
    Remember("fullscreen", fullscreen ? "yes" : "no");
}

void RememberWindowScale(int scale) {
    Settings& settings = Current().settings;
    if (scale < 1 || scale > kLargestWindowScale || settings.windowScale == scale) return;
    settings.windowScale = scale;
    Remember("window_scale", std::to_string(scale));
}

int GameKeyOf(int key) {
    const Settings& settings = Current().settings;
    for (std::size_t i = 0; i < kBindableActions.size(); ++i)
        if (settings.keys[i] == key) return kBindableActions[i].gameKey;
    for (const BindableAction& action : kBindableActions)
        if (action.gameKey == key) return 0;  // its action is on another key now
    return key;
}

}  // namespace platform
