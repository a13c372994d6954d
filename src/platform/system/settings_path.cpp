#include "platform/system/settings_path.h"

#include <filesystem>

namespace platform {
namespace {

bool Given(const char* value) { return value && *value; }

}  // namespace

std::string SettingsPathFor(const char* xdgConfigHome, const char* home) {
    // The desktop's rules: a relative folder there is no folder of settings, and is passed over.
    if (Given(xdgConfigHome) && std::filesystem::path(xdgConfigHome).is_absolute())
        return std::string(xdgConfigHome) + "/quendravox/settings";
    if (Given(home)) return std::string(home) + "/.config/quendravox/settings";
    return "";
}

std::string SettingsPathForAppData(const char* appData) {
    if (!Given(appData)) return "";
    std::string path = appData;
    if (path.back() != '\\' && path.back() != '/') path += '\\';
    return path + "Quendravox\\settings";
}

}  // namespace platform
