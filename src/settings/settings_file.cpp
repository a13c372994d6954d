#include "settings/settings_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "settings/settings.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kMostLinksFollowed = 40;
constexpr std::string_view kTemporaryMark = ".new-";

// Where the links from `path` lead; `path` itself when it is no link. A loop of links is left
// where the count runs out, and reading it then fails.
fs::path Followed(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < kMostLinksFollowed && fs::is_symlink(fs::symlink_status(path, error)); ++hop) {
        const fs::path to = fs::read_symlink(path, error);
        if (error) break;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return path;
}

bool IsTemporaryOf(const fs::path& file, const fs::path& candidate) {
    const std::string name = candidate.filename().string(), prefix = file.filename().string() + std::string(kTemporaryMark);
    if (name.size() <= prefix.size() || !name.starts_with(prefix)) return false;
    return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// A game killed in the middle of a write leaves its temporary file behind; one still being
// written by another game is young, and stays.
void ClearStaleTemporaries(const fs::path& file) {
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        if (!IsTemporaryOf(file, entry->path()) || !entry->is_regular_file(error)) continue;
        const auto written = entry->last_write_time(error);
        std::error_code ignored;
        if (!error && now - written > kStaleTemporaryAge) fs::remove(entry->path(), ignored);
    }
}

std::string TemporaryNumber() {
    std::random_device device;
    const uint64_t number = (uint64_t{device()} << 32) ^ device() ^
                            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::to_string(number);
}

// Writes `text` into the new file `path`, with `permissions` when it has them; "" or why not.
std::string WriteNewFile(const fs::path& path, const std::string& text, const fs::perms* permissions) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return std::strerror(errno);
    std::error_code ignored;
    if (permissions) fs::permissions(path, *permissions, ignored);
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    int failure = written ? 0 : errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        failure = errno;
    }
    return written ? "" : std::strerror(failure);
}

}  // namespace

FileRead ReadSettingsFile(const std::string& path) { return ReadBoundedFile(path, {kLargestSettingsFile}); }

std::string SaveSetting(const std::string& path, std::string_view name, std::string_view value) {
    const fs::path file = Followed(path);
    const FileRead now = ReadSettingsFile(file.string());
    switch (now.fault) {
    case FileFault::NONE:
    case FileFault::MISSING: break;
    case FileFault::NOT_A_FILE: return now.why;
    default: return "it cannot be read (" + now.why + "), and the game does not write over what it could not read";
    }
    // The game's own folder is made when it is not there yet; the folder a link points into is
    // the player's, and may be a disk not mounted now.
    std::error_code error;
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder, error);
    if (error) return "cannot make its folder: " + error.message();
    ClearStaleTemporaries(file);

    const fs::path temporary = file.string() + std::string(kTemporaryMark) + TemporaryNumber();
    const fs::perms kept = fs::status(file, error).permissions();
    const bool keepPermissions = now.fault == FileFault::NONE && !error;
    const std::string failure = WriteNewFile(temporary, WithSetting(now.text, name, value), keepPermissions ? &kept : nullptr);
    std::error_code ignored;
    if (!failure.empty()) {
        fs::remove(temporary, ignored);
        return failure;
    }
    fs::rename(temporary, file, error);
    if (!error) return "";
    fs::remove(temporary, ignored);
    return error.message();
}

}  // namespace platform
