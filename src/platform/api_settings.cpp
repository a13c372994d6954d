// The player's settings as the game sees them.

#include <cstdio>

#include "platform/input/key_names.h"
#include "platform/platform.h"
#include "platform/player_settings.h"

// Settings are read from this system's path, with problems written to stderr, and made active
// before the window and frame pacing are chosen from them.
void UsePlayerSettings() {
    const std::string path = platform::SettingsPathOnThisSystem();
    const platform::Settings settings = platform::LoadSettings(path, stderr);
    platform::UseSettings(settings, path);
    ChooseWindow(settings.fullscreen, settings.windowScale);
    ChooseFramePacing(settings.framePacing);
}

std::string KeyNameFor(int gameKey) { return platform::KeyName(platform::ActiveSettings().KeyFor(gameKey)); }
