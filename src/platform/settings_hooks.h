#pragma once
// Where the platform meets the player's settings, wherever they are kept: which keyboard key
// does what, how loud the sounds play, and a window the player changed. Until settings are
// installed, every key does what it is, the sounds play at their full loudness and a changed
// window is not remembered.

namespace platform {

class SettingsHooks {
public:
    virtual ~SettingsHooks() = default;
    // The key the game reads when the player presses keyboard key `key`; 0 when that key does
    // nothing (its action was moved to another key).
    virtual int GameKeyOf(int key) const = 0;
    // The keyboard key that does what the game reads as `gameKey`.
    virtual int KeyFor(int gameKey) const = 0;
    virtual int MusicVolume() const = 0;    // percent of the music's own loudness
    virtual int EffectsVolume() const = 0;  // percent, for every sound but the music
    // The player changed the window in the game.
    virtual void RememberFullscreen(bool fullscreen) = 0;
    virtual void RememberWindowScale(int scale) = 0;
};

// nullptr: no settings, as above.
void InstallSettingsHooks(SettingsHooks* hooks);
SettingsHooks& ActiveSettingsHooks();

}  // namespace platform
