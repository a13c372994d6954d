#pragma once
// What the autopilot wants of the seven keys of play in one pass of the game loop: which keys
// are down afterwards, and which of them need a new press (a key already down is let go and
// pressed again).

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace autopilot {

// The keys a player uses, in the order the driver handles them.
inline constexpr std::array<int, 7> kPlayKeys = {Keys::LEFT, Keys::RIGHT, Keys::UP, Keys::DOWN,
                                                 Keys::Z,    Keys::X,     Keys::S};

// The bit of `key` in a KeyWish mask, 0 for a key that is not a key of play.
constexpr uint8_t keyBit(int key) {
    for (std::size_t i = 0; i < kPlayKeys.size(); ++i)
        if (kPlayKeys[i] == key) return static_cast<uint8_t>(1u << i);
    return 0;
}

struct KeyWish {
    uint8_t held = 0;      // keys down after this pass
    uint8_t fresh = 0;     // keys pressed anew in this pass (a subset of held)
    bool shoot = false;    // this Z completes the electroblast on purpose

    KeyWish& hold(int key) {
        held |= keyBit(key);
        return *this;
    }
    KeyWish& press(int key) {
        held |= keyBit(key);
        fresh |= keyBit(key);
        return *this;
    }
    bool holds(int key) const { return (held & keyBit(key)) != 0; }
    bool presses(int key) const { return (fresh & keyBit(key)) != 0; }
};

}  // namespace autopilot
