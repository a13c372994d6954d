#include "platform/settings_hooks.h"

#include "platform/input/key_names.h"
#include "platform/platform.h"

namespace platform {
namespace {

SettingsHooks*& Installed() {
    static SettingsHooks* hooks = nullptr;
    return hooks;
}

}  // namespace

void InstallSettingsHooks(SettingsHooks* hooks) { Installed() = hooks; }

SettingsHooks& ActiveSettingsHooks() {
    static SettingsHooks none;
    SettingsHooks* hooks = Installed();
    return hooks ? *hooks : none;
}

}  // namespace platform

std::string KeyNameFor(int gameKey) { return platform::KeyName(platform::ActiveSettingsHooks().KeyFor(gameKey)); }
