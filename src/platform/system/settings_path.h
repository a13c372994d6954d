#pragma once
// Where a player's settings file is kept on the system the game runs on:
// $XDG_CONFIG_HOME/quendravox/settings (or ~/.config/quendravox/settings), and
// %APPDATA%\Quendravox\settings on Windows.

#include <string>

namespace platform {

// Where the file is for these two environment variables (either may be null or empty; a
// relative XDG_CONFIG_HOME counts as none); "" when neither says where.
std::string SettingsPathFor(const char* xdgConfigHome, const char* home);

// On Windows, where the file is under the player's roaming application data folder
// (%APPDATA%, in UTF-8): <appData>\Quendravox\settings; "" without one.
std::string SettingsPathForAppData(const char* appData);

// The file's path on the system the game runs on, by the rules above (UTF-8).
std::string SettingsPathOnThisSystem();

}  // namespace platform
