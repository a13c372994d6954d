#pragma once
// Small helpers for looking at effects in a running headless game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"

// Every object of kind T in `list`, in list order.
template <typename T>
std::vector<std::shared_ptr<T>> objectsOfKind(const TList& list) {
    std::vector<std::shared_ptr<T>> found;
    for (ObjectPtr entry : list)
        if (auto object = std::dynamic_pointer_cast<T>(entry)) found.push_back(object);
    return found;
}

// Virtual times at which `sound` was started, in order.
inline std::vector<int64_t> startsOf(const SoundPtr& sound) {
    std::vector<int64_t> times;
    for (const headless::SoundStart& start : headless::SoundLog())
        if (start.name == sound->name) times.push_back(start.timeMs);
    return times;
}

// The smallest rectangle holding every pixel that is not black; empty (right < left) when the
// screen is black.
struct LitBox {
    int left = 800, top = 600, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

// Pixels with a channel brighter than `above` count as lit.
inline LitBox litBox(int above = 0) {
    LitBox box;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (const uint32_t p = headless::Pixel(x, y);
                int((p >> 16) & 0xFF) > above || int((p >> 8) & 0xFF) > above || int(p & 0xFF) > above) {
                if (x < box.left) box.left = x;
                if (x > box.right) box.right = x;
                if (y < box.top) box.top = y;
                if (y > box.bottom) box.bottom = y;
            }
    return box;
}
