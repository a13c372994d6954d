#include "settings/stored_settings.h"

#include "settings/player_settings.h"

namespace platform {

Settings UseStoredSettings(const TextStore& store, const std::string& where, std::FILE* warnings) {
    const Settings settings = SettingsFromText(store.read(), where, warnings);
    // Read afresh at every change: another page of the game may have changed other lines.
    UseSettings(settings, where, [store](std::string_view name, std::string_view value) {
        return store.write(WithSetting(store.read(), name, value)) ? std::string() : std::string("it was not kept");
    });
    return settings;
}

}  // namespace platform
