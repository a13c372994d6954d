/*
 * Keeps a table of embedded byte blobs, keyed by name and guarded by a mutex. Lookups must use the
 * name with its "incbin::" prefix, which is stripped before the search, and each failure throws
 * AssetError naming the kind of asset.
 */
#include "platform/embedded_store.h"

#include <map>
#include <mutex>
#include <string_view>

#include "platform/platform.h"

namespace platform {
namespace {

constexpr std::string_view kPrefix = "incbin::";

struct Store {
    std::mutex mutex;  // tests may register from several fixtures; keep the table consistent
    std::map<std::string, EmbeddedFile> files;
};

// The store is built on first use, so it can be registered into before any other static is ready.
Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

void RegisterFile(const std::string& name, const unsigned char* bytes, std::size_t size) {
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    // Registering the same name again replaces the earlier entry.
    store.files[name] = EmbeddedFile{name, bytes, size};
}

EmbeddedFile FindEmbeddedFile(const std::string& incbinName, const char* kind) {
    // A name shorter than the prefix fails this comparison too.
    if (incbinName.compare(0, kPrefix.size(), kPrefix) != 0) {
        throw AssetError(std::string("cannot load ") + kind + " " + incbinName +
                         ": the name lacks the \"incbin::\" prefix of embedded files");
    }
    const std::string name = incbinName.substr(kPrefix.size());
    Store& store = TheStore();
    std::lock_guard<std::mutex> lock(store.mutex);
    auto found = store.files.find(name);
    if (found == store.files.end()) {
        throw AssetError(std::string("cannot load ") + kind + " " + name +
                         ": no embedded file of that name");
    }
    return found->second;
}

}  // namespace platform

// The entry point outside the namespace simply forwards to RegisterFile.
void RegisterEmbeddedFile(const std::string& name, const unsigned char* bytes, std::size_t size) {
    platform::RegisterFile(name, bytes, size);
}
