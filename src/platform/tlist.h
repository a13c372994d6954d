#pragma once
// Doubly linked list of shared object references with a head sentinel.
//
// Iteration follows the successor of the current link. Removing the object being visited
// (or any other) during iteration is safe: a removed link loses its value but keeps its
// successor, and iteration skips links without a value. Objects appended with AddLast during
// iteration are reached later in the same pass.

#include <functional>
#include <memory>
#include <vector>

#include "platform/object.h"

struct TLink;
using LinkPtr = std::shared_ptr<TLink>;

struct TLink {
    ObjectPtr value;            // empty once the link has been removed
    LinkPtr succ;               // kept after removal so iteration can continue
    std::weak_ptr<TLink> pred;
    bool sentinel = false;      // the list's head, where a walk ends

    ObjectPtr Value() const { return value; }
    LinkPtr NextLink() const;   // next link holding a value, or null at the end
    LinkPtr PrevLink() const;
    void Remove();
};

class TList {
public:
    // Negative: a before b (when ascending).
    using Compare = std::function<int(const ObjectPtr& a, const ObjectPtr& b)>;

    TList();
    ~TList();
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;
    TList(TList&&) noexcept;
    TList& operator=(TList&&) noexcept;

    void Clear();
    bool IsEmpty() const;
    bool Contains(const ObjectPtr& obj) const;
    LinkPtr AddFirst(ObjectPtr obj);
    LinkPtr AddLast(ObjectPtr obj);
    ObjectPtr First() const;   // null when empty
    ObjectPtr Last() const;
    ObjectPtr RemoveFirst();   // null when empty
    ObjectPtr RemoveLast();
    LinkPtr FirstLink() const;
    LinkPtr LastLink() const;
    LinkPtr InsertBeforeLink(ObjectPtr obj, const LinkPtr& link);
    LinkPtr InsertAfterLink(ObjectPtr obj, const LinkPtr& link);
    LinkPtr FindLink(const ObjectPtr& obj) const;
    ObjectPtr ValueAtIndex(int index) const;  // null when out of range
    int Count() const;
    bool Remove(const ObjectPtr& obj);        // removes the first link holding obj
    void Swap(TList& other);
    TList Copy() const;
    void Reverse();
    TList Reversed() const;
    // Stable bottom-up merge sort of the links, in place. `compare` only compares: it must not
    // change or sort any list.
    void Sort(bool ascending, const Compare& compare);
    std::vector<ObjectPtr> ToArray() const;

    class iterator {
    public:
        explicit iterator(LinkPtr link) : link_(std::move(link)) {}
        ObjectPtr operator*() const { return link_->value; }
        iterator& operator++();
        bool operator!=(const iterator& other) const { return link_ != other.link_; }
        bool operator==(const iterator& other) const { return link_ == other.link_; }
    private:
        LinkPtr link_;  // null at the end
    };
    iterator begin() const;
    iterator end() const { return iterator(nullptr); }

private:
    void BreakRing();  // empties the list and frees the sentinel's reference cycle

    LinkPtr head_;  // sentinel: head_->succ is the first link, the last link's succ is head_
};
