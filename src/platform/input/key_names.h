#pragma once
// Names of the keyboard's keys as the player writes them in the settings file and reads them on
// the screen ("Z", "Left", "Space", "F5"), for the game's virtual-key numbers.

#include <string>
#include <string_view>

namespace platform {

// The key's name, "" for a number no key has a name for.
std::string KeyName(int virtualKey);

// The virtual-key number of a named key, upper or lower case alike; 0 for an unknown name.
int KeyNamed(std::string_view name);

}  // namespace platform
