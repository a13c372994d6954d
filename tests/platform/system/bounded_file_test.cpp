// Reading a file named from outside: a regular file is read whole within its limits; one past
// a limit, by a byte or by a line, is refused and says where.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "platform/system/bounded_file.h"

namespace fs = std::filesystem;
using platform::FileFault;

namespace {

// Each case's text is written to one temporary file, read back with that case's limits, and
// checked for its fault, the line it names, and whole text when nothing is wrong. The largest
// size_t stands for no limit. A path to nothing, or an empty one, reads as MISSING.
constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

TEST(BoundedFile, AFileWithinItsLimitsIsReadWholeAndOnePastThemIsRefused) {
    const std::string longLine(70000, 'a');  // spans two chunks of a read
    struct Case {
        std::string what, text;
        // The first limit caps the bytes: "12345" passes at 5 and "123456" does not. The second
        // caps a line's length without its newline: "abc" passes at 3.
        platform::FileLimits limits;
        FileFault fault;
        // Counted from 1, and 0 when no line is at fault.
        int line;
    };
    const Case cases[] = {
        {"no limits", "a\nbb\n", {kAny, kAny}, FileFault::NONE, 0},
        {"as large as allowed", "12345", {5, kAny}, FileFault::NONE, 0},
        {"a byte larger", "123456", {5, kAny}, FileFault::TOO_LARGE, 0},
        {"empty", "", {0, 0}, FileFault::NONE, 0},
        {"lines as long as allowed", "abc\nabc\nabc", {100, 3}, FileFault::NONE, 0},
        {"the second line a byte longer", "abc\nabcd\nabc\n", {100, 3}, FileFault::LINE_TOO_LONG, 2},
        {"the last line, without its end", "abc\nabc\nabcd", {100, 3}, FileFault::LINE_TOO_LONG, 3},
        {"a long line within its limit", longLine + "\n", {kAny, longLine.size()}, FileFault::NONE, 0},
        {"a long line past it", "x\n" + longLine + "\n", {kAny, longLine.size() - 1}, FileFault::LINE_TOO_LONG, 2},
    };
    // The process id keeps runs in parallel from writing the same file.
    const fs::path path = fs::temp_directory_path() / ("qv-bounded-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the read.
        std::ofstream(path, std::ios::binary) << c.text;
        const platform::FileRead read = platform::ReadBoundedFile(path.string(), c.limits);
        EXPECT_EQ(read.fault, c.fault) << read.why;
        EXPECT_EQ(read.line, c.line);
        // Compared through EXPECT_TRUE so a mismatch of 70000 bytes is not printed whole; its size
        // is shown instead.
        if (c.fault == FileFault::NONE) EXPECT_TRUE(read.text == c.text) << read.text.size() << " bytes read";
        else EXPECT_NE(read.why, "");
    }
    fs::remove(path);
}

TEST(BoundedFile, NothingThereIsMissingAndSaysWhy) {
    const platform::FileRead read = platform::ReadBoundedFile("/no/such/folder/file");
    EXPECT_EQ(read.fault, FileFault::MISSING);
    // The system's own message for a missing file.
    EXPECT_EQ(read.why, "No such file or directory");
    EXPECT_EQ(platform::ReadBoundedFile("").fault, FileFault::MISSING);
}

}  // namespace
