#pragma once
// Picking the kinds of world object out of the world list. The list is walked many times in
// every logic step (hits, collisions, the squad's orders), so the kinds those walks look for
// each carry a bit: a class answers KindBits() with its own bit and all of its bases'.

#include <memory>

#include "platform/object.h"

namespace objectkind {
constexpr unsigned OBJECT = 1u << 0;
constexpr unsigned ACTOR = 1u << 1;
constexpr unsigned DROID = 1u << 2;
constexpr unsigned DOG = 1u << 3;
constexpr unsigned BOSS = 1u << 4;
}  // namespace objectkind

template <class T>
bool isKind(const Object* entry) {
    return entry && (entry->KindBits() & T::kKindBits) == T::kKindBits;
}

// The entry as a T, or null when it is of another kind, as dynamic_pointer_cast would give.
template <class T, class From>
std::shared_ptr<T> objectAs(const std::shared_ptr<From>& entry) {
    return isKind<T>(entry.get()) ? std::static_pointer_cast<T>(entry) : nullptr;
}
