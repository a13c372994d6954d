#pragma once
// The settings file of this player, $XDG_CONFIG_HOME/quendravox/settings (or
// ~/.config/quendravox/settings; %APPDATA%\Quendravox\settings on Windows), and the settings the
// running game goes by. The file is only
// ever written when the player changes something in the game itself.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/settings_path.h"
#include "settings/settings.h"

namespace platform {

// The settings in the file at `path`; the defaults, silently, when there is none. Each line not
// understood is reported on `warnings` as "<path>:<line>: <what is wrong>"; a file that cannot
// be read (a folder, a FIFO, a file too large or not the player's to read) is one line there,
// and the defaults.
Settings LoadSettings(const std::string& path, std::FILE* warnings);

// The settings in `text`, read as the settings file's; each line not understood is reported on
// `warnings` as "<where>:<line>: <what is wrong>".
Settings SettingsFromText(std::string_view text, const std::string& where, std::FILE* warnings);

// The settings this run goes by and the file they came from ("": nothing is ever written).
// The sounds' loudness takes effect with the next backend made.
void UseSettings(const Settings& settings, const std::string& path);

// Writes one setting the player changed in the game wherever the settings are kept; why it
// could not, or "" when it was written.
using SettingSaver = std::function<std::string(std::string_view name, std::string_view value)>;
// The same for settings kept elsewhere than in a file; "could not write <where>" says, once,
// when a change was lost.
void UseSettings(const Settings& settings, const std::string& where, SettingSaver save);
const Settings& ActiveSettings();

// The player changed the window in the game. Written to the file when the file said otherwise
// (settings/settings_file.h); the first write that fails says so on stderr, once.
void RememberFullscreen(bool fullscreen);
void RememberWindowScale(int scale);

// The key the game reads when the player presses keyboard key `key`, as the bindings say; 0
// when that key does nothing (its action was moved to another key).
int GameKeyOf(int key);

}  // namespace platform

// Reads the player's settings (the settings file; a web page's local storage), saying on stderr
// what in them is not understood, and goes by them for this run: the window (until ChooseWindow
// asks otherwise), the frame pacing (likewise), the loudness of the music and of the other
// sounds, and which keyboard key does what. Called before the backend is chosen.
void UsePlayerSettings();
