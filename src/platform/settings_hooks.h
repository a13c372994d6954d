#pragma once
// Where the platform meets the player's settings, wherever they are kept: which keyboard key
// does what, how loud the sounds play, how gentle the picture is, and a window the player
// changed. Until settings are installed, every key does what it is, the sounds play at their
// full loudness, flashes and shakes show in full, and a changed window is not remembered: the
// hooks' own answers, which settings override where they say otherwise.

namespace platform {

class SettingsHooks {
public:
    virtual ~SettingsHooks() = default;
    // The key the game reads when the player presses keyboard key `key`; 0 when that key does
    // nothing (its action was moved to another key).
    virtual int GameKeyOf(int key) const { return key; }
    // The keyboard key that does what the game reads as `gameKey`.
    virtual int KeyFor(int gameKey) const { return gameKey; }
    virtual int MusicVolume() const { return 100; }    // percent of the music's own loudness
    virtual int EffectsVolume() const { return 100; }  // percent, for every sound but the music
    // For light-sensitive eyes: gentler flashes, a picture that never shakes.
    virtual bool FlashesReduced() const { return false; }
    virtual bool ScreenShakeShown() const { return true; }
    // The player changed the window in the game.
    virtual void RememberFullscreen(bool /*fullscreen*/) {}
    virtual void RememberWindowScale(int /*scale*/) {}
};

// nullptr: no settings, as above.
void InstallSettingsHooks(SettingsHooks* hooks);
SettingsHooks& ActiveSettingsHooks();

}  // namespace platform
