/*
 * Holds the installed settings hooks; with none installed, a static default SettingsHooks answers,
 * so callers never get null.
 */
#include "platform/settings_hooks.h"

#include "platform/input/key_names.h"
#include "platform/installed.h"
#include "platform/platform.h"

namespace platform {

void InstallSettingsHooks(SettingsHooks* hooks) { Installed<SettingsHooks>() = hooks; }

SettingsHooks& ActiveSettingsHooks() {
    static SettingsHooks none;
    SettingsHooks* hooks = Installed<SettingsHooks>();
    return hooks ? *hooks : none;
}

}  // namespace platform

// Asks the active hooks which keyboard key does gameKey's action, then names that key.
std::string KeyNameFor(int gameKey) { return platform::KeyName(platform::ActiveSettingsHooks().KeyFor(gameKey)); }
