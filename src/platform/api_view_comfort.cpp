// The player's settings for light-sensitive eyes, as the game's drawing asks for them.

#include "platform/platform.h"
#include "platform/player_settings.h"

bool FlashesReduced() { return platform::ActiveSettings().reducedFlashes; }

bool ScreenShakeShown() { return platform::ActiveSettings().screenShake; }
