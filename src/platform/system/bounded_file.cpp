/*
 * Reads a file named from outside within byte and line-length limits. The file's type is looked at
 * first, so a folder, FIFO or device is reported and never opened, and a reported size above
 * mostBytes is refused before reading. The file is then read in 64 KiB chunks, up to one byte past
 * the limit. OverlongLine scans each chunk and carries the current line's length across chunks.
 * Every fault comes back through Fault with a reason worded for a message.
 */
#include "platform/system/bounded_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkBytes = 64 * 1024;

FileRead Fault(FileFault fault, std::string why) {
    FileRead read;
    read.fault = fault;
    read.why = std::move(why);
    return read;
}

std::string WhatItIs(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory: return "it is a folder";
    case fs::file_type::fifo: return "it is a FIFO (a named pipe)";
    case fs::file_type::character:
    case fs::file_type::block: return "it is a device";
    case fs::file_type::socket: return "it is a socket";
    default: return "it is not a regular file";
    }
}

std::string LargerThan(std::size_t bytes) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    // Whole megabytes read as MB: 2097152 gives "2 MB"; 1500000 is no multiple of 1048576 and
    // gives "1500000 bytes".
    if (bytes >= kMegabyte && bytes % kMegabyte == 0) return "it is larger than " + std::to_string(bytes / kMegabyte) + " MB";
    return "it is larger than " + std::to_string(bytes) + " bytes";
}

// Nothing at `path`: a link to nowhere says where it points, as that is what is missing.
FileRead Missing(const fs::path& path, const std::error_code& notFound) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        const fs::path target = fs::read_symlink(path, error);
        if (!error) return Fault(FileFault::MISSING, "it is a link to " + target.string() + ", which is not there");
    }
    return Fault(FileFault::MISSING, notFound.message());
}

// The number of the first line in `text` longer than `longest`, 0 if none; `run` carries the
// length of the unfinished last line from one chunk to the next, `lines` the lines before it.
int OverlongLine(std::string_view text, std::size_t longest, std::size_t& run, int& lines) {
    for (char c : text) {
        if (c == '\n') {
            run = 0;
            ++lines;
        } else if (++run > longest) {
            return lines + 1;
        }
    }
    return 0;
}

}  // namespace

FileRead ReadBoundedFile(const std::string& path, const FileLimits& limits) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Tested before the error, because status reports a missing file with an error set as well.
    if (status.type() == fs::file_type::not_found) return Missing(path, error);
    if (error) return Fault(FileFault::UNREADABLE, error.message());
    if (status.type() != fs::file_type::regular) return Fault(FileFault::NOT_A_FILE, WhatItIs(status.type()));
    const std::uintmax_t size = fs::file_size(path, error);
    // A failed size query is passed over; the read loop still holds the limit.
    if (!error && size > limits.mostBytes) return Fault(FileFault::TOO_LARGE, LargerThan(limits.mostBytes));

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return Fault(FileFault::UNREADABLE, std::strerror(errno));
    FileRead read;
    std::size_t run = 0;
    int lines = 0;
    // One byte past the limit tells a file that grew past it from one that ends on it.
    const std::size_t wanted = limits.mostBytes == std::numeric_limits<std::size_t>::max() ? limits.mostBytes
                                                                                            : limits.mostBytes + 1;
    char chunk[kChunkBytes];
    // With mostBytes 10, wanted is 11; an eleventh byte means the file grew after its size was
    // taken. With no limit, wanted stays the maximum, since adding one would wrap to 0.
    while (read.text.size() < wanted) {
        const std::size_t got = std::fread(chunk, 1, std::min(sizeof chunk, wanted - read.text.size()), file.get());
        if (got == 0) break;
        // Checked before appending, so an overlong line returns without keeping the chunk.
        if (const int line = OverlongLine({chunk, got}, limits.longestLine, run, lines)) {
            read = Fault(FileFault::LINE_TOO_LONG, "line " + std::to_string(line) + " is longer than " +
                                                         std::to_string(limits.longestLine) + " characters");
            read.line = line;
            return read;
        }
        read.text.append(chunk, got);
    }
    // fread returning 0 means end of file or an error; ferror tells which.
    if (std::ferror(file.get())) return Fault(FileFault::UNREADABLE, std::strerror(errno));
    if (read.text.size() > limits.mostBytes) return Fault(FileFault::TOO_LARGE, LargerThan(limits.mostBytes));
    return read;
}

}  // namespace platform
