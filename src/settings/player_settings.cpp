/*
 * Keeps the settings this run goes by in one function-local InUse, fills it through UseSettings
 * and exposes it to the platform through the SettingsInUse hooks installed there. LoadSettings and
 * SettingsFromText turn a file or text into Settings, sending each problem to the given warnings
 * stream. When the player changes the window in the game, RememberFullscreen and
 * RememberWindowScale update the settings in use and hand the change to the saver; the first
 * failure is reported on stderr and later ones are not.
 */
#include "settings/player_settings.h"

#include <filesystem>
#include <vector>

#include "platform/settings_hooks.h"
#include "settings/settings_file.h"

namespace platform {
namespace {

struct InUse {
    Settings settings;
    std::string where;
    SettingSaver save;         // empty: nothing is ever written
    bool writeFailed = false;  // said once: the player need not hear it at every resize
};

InUse& Current() {
    static InUse current;
    return current;
}

void Remember(std::string_view name, std::string_view value) {
    InUse& current = Current();
    // With no saver, the change stays in memory only and nothing is said.
    if (!current.save) return;
    const std::string failure = current.save(name, value);
    // A saver reports success with an empty string; after the first failure, later failures pass
    // silently.
    if (failure.empty() || current.writeFailed) return;
    current.writeFailed = true;
    std::fprintf(stderr, "Quendravox: could not write %s: %s; the change lasts for this run only\n",
                 current.where.c_str(), failure.c_str());
}

// What the platform reads of the settings in use, and where it tells of a changed window.
class SettingsInUse : public SettingsHooks {
public:
    int GameKeyOf(int key) const override { return platform::GameKeyOf(key); }
    int KeyFor(int gameKey) const override { return ActiveSettings().KeyFor(gameKey); }
    int MusicVolume() const override { return ActiveSettings().musicVolume; }
    int EffectsVolume() const override { return ActiveSettings().effectsVolume; }
    bool FlashesReduced() const override { return ActiveSettings().reducedFlashes; }
    bool ScreenShakeShown() const override { return ActiveSettings().screenShake; }
    void RememberFullscreen(bool fullscreen) override { platform::RememberFullscreen(fullscreen); }
    void RememberWindowScale(int scale) override { platform::RememberWindowScale(scale); }
};

}  // namespace

Settings LoadSettings(const std::string& path, std::FILE* warnings) {
    if (path.empty()) return Settings();
    const FileRead read = ReadSettingsFile(path);
    // No file is the defaults, and nothing to say; a link to no file is a file gone missing.
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone counts as a read fault
    // and is reported. Its error code is not checked, and on error is_symlink gives false.
    if (read.fault == FileFault::MISSING && !std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
        return Settings();
    if (read.fault != FileFault::NONE) {
        std::fprintf(warnings, "Quendravox: cannot read the settings file %s: %s; using the defaults\n", path.c_str(),
                     read.why.c_str());
        return Settings();
    }
    return SettingsFromText(read.text, path, warnings);
}

Settings SettingsFromText(std::string_view text, const std::string& where, std::FILE* warnings) {
    std::vector<SettingsWarning> found;
    Settings settings = ParseSettings(text, found);
    for (const SettingsWarning& warning : found)
        std::fprintf(warnings, "Quendravox: %s:%d: %s\n", where.c_str(), warning.line, warning.message.c_str());
    return settings;
}

void UseSettings(const Settings& settings, const std::string& path) {
    SettingSaver save;
    if (!path.empty())
        save = [path](std::string_view name, std::string_view value) { return SaveSetting(path, name, value); };
    UseSettings(settings, "the settings file " + path, std::move(save));
}

void UseSettings(const Settings& settings, const std::string& where, SettingSaver save) {
    // Replaces everything in use at once, clearing any earlier write failure.
    Current() = {settings, where, std::move(save), false};
    static SettingsInUse hooks;
    InstallSettingsHooks(&hooks);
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
    // Scales outside 1 to kLargestWindowScale, and unchanged values, are neither kept nor written.
    if (scale < 1 || scale > kLargestWindowScale || settings.windowScale == scale) return;
    settings.windowScale = scale;
    Remember("window_scale", std::to_string(scale));
}

// Example: with key_punch = A, pressing A gives Z, the punch's game key, and pressing Z gives 0
// since its action moved. A key bound to no action and no action's game key comes back unchanged.
int GameKeyOf(int key) {
    const Settings& settings = Current().settings;
    for (std::size_t i = 0; i < kBindableActions.size(); ++i)
        if (settings.keys[i] == key) return kBindableActions[i].gameKey;
    for (const BindableAction& action : kBindableActions)
        if (action.gameKey == key) return 0;  // its action is on another key now
    return key;
}

}  // namespace platform
