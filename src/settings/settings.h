#pragma once
// The player's settings: window, loudness and the keyboard keys of the game's actions, read from
// `name = value` lines ('#' starts a comment). A line the game does not understand changes
// nothing (its setting stays as the lines before it left it, or at its default) and says why,
// so a typo never stops the game from starting.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

// An action the player may put on another key. `gameKey` is the key the game itself reads for it
// (and the key it is on until moved).
struct BindableAction {
    std::string_view setting;  // its name in the file
    std::string_view doing;    // for messages, e.g. "punch"
    int gameKey;
};

constexpr std::array<BindableAction, 9> kBindableActions{{
    {"key_left", "walk left", Keys::LEFT},
    {"key_right", "walk right", Keys::RIGHT},
    {"key_up", "walk up", Keys::UP},
    {"key_down", "walk down", Keys::DOWN},
    {"key_punch", "punch", Keys::Z},
    {"key_jump", "jump", Keys::S},
    {"key_block", "block", Keys::X},
    {"key_pause", "pause", Keys::P},
    {"key_quit", "quit", Keys::ESCAPE},
}};

constexpr int kLargestWindowScale = 8;

struct Settings {
    bool fullscreen = false;
    int windowScale = 2;      // screen pixels per art pixel: 2 is the 800 x 600 window
    int musicVolume = 100;    // percent of the music's own loudness
    int effectsVolume = 100;  // percent, for every sound but the music
    FramePacing framePacing = FramePacing::DISPLAY;
    // For light-sensitive players: the boss's white-out fades in and hit flashes are dimmed,
    // and the picture does not shake. Only what is drawn changes, never play.
    bool reducedFlashes = false;
    bool screenShake = true;
    std::array<int, kBindableActions.size()> keys{};  // the keyboard key of each action, by number

    Settings();
    int KeyFor(int gameKey) const;  // the keyboard key that does what `gameKey` does; itself if none
};

struct SettingsWarning {
    int line;             // from 1
    std::string message;  // what is wrong, and that the line is ignored
};

// The warnings come in the order of their lines.
Settings ParseSettings(std::string_view text, std::vector<SettingsWarning>& warnings);

// `text` with the setting `name` set to `value`: the line that sets it is changed in place (the
// last one, if several do), keeping its comment and its line end, or a line is added at the end
// with the file's line ends. Every other line, comments included, stays as it was, and so does
// a byte-order mark.
std::string WithSetting(std::string_view text, std::string_view name, std::string_view value);

}  // namespace platform
