#pragma once
// Reading a file whose name came from outside, which may be anything the disk holds: a folder,
// a FIFO whose open never returns, /dev/zero that never ends, gigabytes of one line. Only a
// regular file is ever opened (the type is looked at first, so a FIFO or a device is not), and
// no more of it is read than the caller can use.

#include <cstddef>
#include <limits>
#include <string>

namespace platform {

enum class FileFault {
    NONE,
    MISSING,        // nothing is there, or a link points at nothing
    NOT_A_FILE,     // a folder, FIFO, device or socket
    TOO_LARGE,      // longer than FileLimits::mostBytes
    LINE_TOO_LONG,  // a line longer than FileLimits::longestLine
    UNREADABLE,     // there, but it cannot be looked at, opened or read
};

struct FileLimits {
    std::size_t mostBytes = std::numeric_limits<std::size_t>::max();
    std::size_t longestLine = std::numeric_limits<std::size_t>::max();  // bytes before its '\n'
};

struct FileRead {
    FileFault fault = FileFault::NONE;
    std::string text;  // the whole file when there is no fault; part of it or nothing otherwise
    std::string why;   // with a fault, what is wrong: "it is a folder", "Permission denied"
    int line = 0;      // with LINE_TOO_LONG, its number from 1
};

FileRead ReadBoundedFile(const std::string& path, const FileLimits& limits = {});

}  // namespace platform
