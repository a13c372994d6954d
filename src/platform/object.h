#pragma once
#include <memory>

// Root of everything a TList can hold. Game types derive from it; lists hold shared
// references, so an object stays alive while any list or field still refers to it.
class Object {
public:
    virtual ~Object() = default;

    // Bits a derived kind sets, its own and its bases', so that walks over a list can pick out
    // a kind with one virtual call; dynamic_cast compares type names on the way.
    virtual unsigned KindBits() const { return 0; }
};
using ObjectPtr = std::shared_ptr<Object>;
