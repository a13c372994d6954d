// The player's settings for light-sensitive eyes, as the game's drawing asks for them.

#include "platform/platform.h"
#include "platform/settings_hooks.h"

bool FlashesReduced() { return platform::ActiveSettingsHooks().FlashesReduced(); }

bool ScreenShakeShown() { return platform::ActiveSettingsHooks().ScreenShakeShown(); }
