#pragma once
// Settings kept as one text under one name, as a web page keeps them in the browser's local
// storage: the same `name = value` lines as the settings file, read by the same rules, and a
// change made in the game rewrites only its own line.

#include <cstdio>
#include <functional>
#include <string>

#include "settings/settings.h"

namespace platform {

struct TextStore {
    std::function<std::string()> read;               // "" while nothing is kept
    std::function<bool(const std::string&)> write;   // false when the text could not be kept
};

// Makes the settings kept in `store` this run's, and returns them. Each line not understood is
// reported on `warnings` as "<where>:<line>: <what is wrong>"; each setting the player changes
// in the game goes back into the store.
Settings UseStoredSettings(const TextStore& store, const std::string& where, std::FILE* warnings);

}  // namespace platform
