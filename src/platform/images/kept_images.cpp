/*
 * Stores cut images under a mutex, keyed by how they were cut. Find returns a fresh TImage copy,
 * so callers never share the stored object.
 */
#include "platform/images/kept_images.h"

namespace platform {

ImagePtr KeptImages::Find(const ImageCut& cut) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = images_.find(cut);
    return found == images_.end() ? nullptr : std::make_shared<TImage>(found->second);
}

void KeptImages::Keep(const ImageCut& cut, const TImage& image) {
    std::lock_guard<std::mutex> lock(mutex_);
    images_.emplace(cut, image);
}

}  // namespace platform
