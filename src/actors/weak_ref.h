#pragma once
// A reference that does not keep its target alive, with the syntax of a shared pointer.
//
// A held actor points back at its holder, and a thrown actor keeps pointing at its thrower.
// If those back links were counted, a holder and the actor it holds would keep each other
// alive forever once both had left the world. The back link is therefore weak: while the
// holder exists (it is in the world list, or something else still refers to it) the link
// reads it; once nothing else keeps it, the link reads as empty, which is exactly how a
// link to nobody behaves.

#include <cstddef>
#include <memory>

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <typename U>
    WeakRef(const std::shared_ptr<U>& target) : target_(target) {}

    WeakRef& operator=(std::nullptr_t) {
        target_.reset();
        return *this;
    }
    template <typename U>
    WeakRef& operator=(const std::shared_ptr<U>& target) {
        target_ = target;
        return *this;
    }

    std::shared_ptr<T> lock() const { return target_.lock(); }
    T* get() const { return lock().get(); }
    // The temporary shared pointer keeps the target alive for the whole expression.
    std::shared_ptr<T> operator->() const { return lock(); }
    explicit operator bool() const { return !target_.expired(); }

    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return target_.expired(); }
    template <typename U>
    bool operator==(const std::shared_ptr<U>& other) const { return get() == other.get(); }
    bool operator==(const WeakRef& other) const { return get() == other.get(); }

private:
    std::weak_ptr<T> target_;
};
