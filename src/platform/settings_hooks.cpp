#include "platform/settings_hooks.h"

#include "platform/input/key_names.h"
#include "platform/platform.h"

namespace platform {
namespace {

class NoSettings : public SettingsHooks {
public:
    int GameKeyOf(int key) const override { return key; }
    int KeyFor(int gameKey) const override { return gameKey; }
    int MusicVolume() const override { return 100; }
    int EffectsVolume() const override { return 100; }
    bool FlashesReduced() const override { return false; }
    bool ScreenShakeShown() const override { return true; }
    void RememberFullscreen(bool) override {}
    void RememberWindowScale(int) override {}
};

SettingsHooks*& Installed() {
    static SettingsHooks* hooks = nullptr;
    return hooks;
}

}  // namespace

void InstallSettingsHooks(SettingsHooks* hooks) { Installed() = hooks; }

SettingsHooks& ActiveSettingsHooks() {
    static NoSettings none;
    SettingsHooks* hooks = Installed();
    return hooks ? *hooks : none;
}

}  // namespace platform

std::string KeyNameFor(int gameKey) { return platform::KeyName(platform::ActiveSettingsHooks().KeyFor(gameKey)); }
