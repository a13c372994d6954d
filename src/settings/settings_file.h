#pragma once
// The settings file on the disk, which can be anything: a folder, a FIFO, a link (followed, and
// written through), a file the player may not read, a full disk. The game never waits on it,
// never reads more than a settings file could hold, and never writes over a file it could not
// read: the player's own lines are worth more than one changed setting.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/system/bounded_file.h"

namespace platform {

constexpr std::size_t kLargestSettingsFile = 1024 * 1024;  // bytes; one written by hand is a few hundred
// A temporary file of ours this old was left by a game killed while it wrote; cleared on the
// next write.
constexpr std::chrono::seconds kStaleTemporaryAge{60};

// The file at `path`, at most kLargestSettingsFile bytes of it.
FileRead ReadSettingsFile(const std::string& path);

// Sets one setting in the file and keeps every other line, making the file's folder if need
// be. A link is written through, to the file it points at (whose folder is never made), and
// the file keeps its permissions. Nothing is written when the file cannot be read. The
// new text goes into a file beside it (`<name>.new-<number>`) that is then renamed over it, so
// the file is never seen half written. What went wrong, in a few words; "" when it was written.
std::string SaveSetting(const std::string& path, std::string_view name, std::string_view value);

}  // namespace platform
