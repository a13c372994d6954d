// The player's settings in a web page: kept in the browser's local storage under one item, in
// the settings file's own lines and by its rules. The window is the page's canvas, so the
// window settings are kept but the page sizes the picture itself.

#include <cstdio>

#include "platform/platform.h"
#include "platform/web/page.h"
#include "settings/player_settings.h"
#include "settings/stored_settings.h"

namespace {

constexpr const char* kItem = "quendravox.settings";

}  // namespace

void UsePlayerSettings() {
    const platform::TextStore store{[] { return platform::web::StoredItem(kItem); },
                                    [](const std::string& text) { return platform::web::StoreItem(kItem, text); }};
    platform::UseStoredSettings(store, "local storage", stderr);
}
