// The player's settings as the game sees them.

#include <cstdio>

#include "platform/platform.h"
#include "settings/player_settings.h"

// Loads the settings from this system's settings path with warnings on stderr, hands them and the
// path to UseSettings, then applies the window and frame-pacing choices.
void UsePlayerSettings() {
    const std::string path = platform::SettingsPathOnThisSystem();
    const platform::Settings settings = platform::LoadSettings(path, stderr);
    platform::UseSettings(settings, path);
    ChooseWindow(settings.fullscreen, settings.windowScale);
    ChooseFramePacing(settings.framePacing);
}
