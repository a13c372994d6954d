#include <windows.h>
#include <shlobj.h>

#include <cstdlib>
#include <string>

#include "platform/system/settings_path.h"

namespace platform {
namespace {

std::string Utf8Of(const wchar_t* wide) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) return "";
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), bytes, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    return text;
}

}  // namespace

// %APPDATA% as the environment gives it (so that it can be pointed elsewhere, as
// XDG_CONFIG_HOME can), else the folder the system keeps for it. Read as UTF-16: a player's
// name may hold letters the local code page has not.
std::string SettingsPathOnThisSystem() {
    if (const wchar_t* appData = _wgetenv(L"APPDATA"); appData && *appData)
        return SettingsPathForAppData(Utf8Of(appData).c_str());
    PWSTR folder = nullptr;
    std::string path;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK)
        path = SettingsPathForAppData(Utf8Of(folder).c_str());
    CoTaskMemFree(folder);
    return path;
}

}  // namespace platform
