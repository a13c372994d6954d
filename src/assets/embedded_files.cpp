/*
 * Hands the build-generated blob table to the platform's embedded-file registry and gives out the
 * window icon's linked byte range, with each size computed as end minus begin.
 */
#include "assets/embedded_files.h"

#include "platform/platform.h"

namespace {

struct Blob {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

}  // namespace

// kBlobs: every picture and sound under data/, written by the build.
#include "embedded_blobs.inc"

void registerEmbeddedFiles() {
    for (const Blob& blob : kBlobs)
        RegisterEmbeddedFile(blob.name, blob.begin, static_cast<std::size_t>(blob.end - blob.begin));
}

// Start and one-past-end symbols of the icon bytes, declared with C linkage.
extern "C" const unsigned char qv_window_icon[], qv_window_icon_end[];

EmbeddedBytes windowIconPng() {
    return {qv_window_icon, static_cast<std::size_t>(qv_window_icon_end - qv_window_icon)};
}

std::vector<std::string> embeddedFileNames() {
    std::vector<std::string> names;
    for (const Blob& blob : kBlobs) names.emplace_back(blob.name);
    return names;
}
