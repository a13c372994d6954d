/*
 * The catalogs are function-local statics, created on first use, so Register objects in other
 * files can fill them during static initialisation in any order.
 */
#include "catalog.h"

#include <algorithm>

std::vector<PictureSpec>& pictureCatalog() {
    static std::vector<PictureSpec> pictures;
    return pictures;
}

std::vector<SoundSpec>& soundCatalog() {
    static std::vector<SoundSpec> sounds;
    return sounds;
}

std::string dataPath(const std::string& embeddedName) {
    std::string path = embeddedName;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
