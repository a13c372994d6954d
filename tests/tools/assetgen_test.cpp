// The asset generator must rebuild data/ byte for byte: the committed pictures and sounds
// are its output, and a rebuild that changes them by accident would go unnoticed otherwise.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <unistd.h>

#include "support/files.h"

namespace fs = std::filesystem;

namespace {

// Keys each regular file by its path relative to the root, so the two runs' trees compare name for
// name even though they sit in different folders; std::map also keeps the names sorted.
std::map<std::string, std::string> readTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        files[fs::relative(entry.path(), root).string()] = readFile(entry.path());
    }
    return files;
}

// Runs the generator named by QV_ASSETGEN with a fresh output folder as its one argument. The
// process id keeps parallel test runs apart, and remove_all clears what an earlier run with the
// same id may have left.
fs::path generateInto(const std::string& name) {
    const char* generator = std::getenv("QV_ASSETGEN");
    if (!generator) throw std::runtime_error("QV_ASSETGEN is not set");
    fs::path dir = fs::temp_directory_path() / ("qv-assetgen-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command = std::string(generator) + " " + dir.string();
    // A non-zero status from std::system counts as failure, so a generator that cannot run stops
    // the test here.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("assetgen failed: " + command);
    return dir;
}

}  // namespace

TEST(AssetGenerator, TwoRunsWriteIdenticalFiles) {
    const fs::path first = generateInto("a");
    const fs::path second = generateInto("b");
    // Both trees are read before the folders are deleted, and deleted before any assertion can end
    // the test early.
    const auto a = readTree(first), b = readTree(second);
    fs::remove_all(first);
    fs::remove_all(second);
    // Without this, two runs that wrote nothing would compare equal and pass.
    ASSERT_FALSE(a.empty());
    // Equal counts plus every name of the first run found in the second mean both runs wrote the
    // same set of files.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_TRUE(bytes == b.at(name)) << name << " differs between two runs";
    }
}
