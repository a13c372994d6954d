/*
 * Reads XDG_CONFIG_HOME and HOME from the environment for SettingsPathFor.
 */
#include <cstdlib>

#include "platform/system/settings_path.h"

namespace platform {

std::string SettingsPathOnThisSystem() { return SettingsPathFor(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

}  // namespace platform
