#pragma once
#include <memory>

// Root of everything a TList can hold. Game types derive from it; lists hold shared
// references, so an object stays alive while any list or field still refers to it.
class Object {
public:
    virtual ~Object() = default;
};
using ObjectPtr = std::shared_ptr<Object>;
