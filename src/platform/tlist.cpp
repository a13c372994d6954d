#include "platform/tlist.h"

#include <algorithm>
#include <utility>

// The links form a ring through the head sentinel: strong references run forwards (succ),
// weak ones backwards (pred). The ring is a reference cycle, so the list breaks it when it
// dies. Removed links are outside the ring but still point forwards into it.

namespace {

LinkPtr MakeSentinel() {
    auto head = std::make_shared<TLink>();
    head->sentinel = true;
    head->succ = head;
    head->pred = head;
    return head;
}

// Puts a new link holding obj between two neighbouring links of a ring.
LinkPtr Splice(ObjectPtr obj, LinkPtr before, LinkPtr after) {  // by value: callers pass fields it rewrites
    auto link = std::make_shared<TLink>();
    link->value = std::move(obj);
    link->pred = before;
    link->succ = after;
    before->succ = link;
    after->pred = link;
    return link;
}

// Takes a link out of its list and hands back the object it held; null for no link.
ObjectPtr TakeOut(const LinkPtr& link) {
    if (!link) return nullptr;
    ObjectPtr value = link->value;
    link->Remove();
    return value;
}

}  // namespace

// ---------------------------------------------------------------- TLink

LinkPtr TLink::NextLink() const {
    // Walked through the owning references, so only the link found is copied: iterating the
    // world list is done many times a step.
    for (const LinkPtr* link = &succ; *link; link = &(*link)->succ) {
        if ((*link)->value) return *link;
        if ((*link)->sentinel) return nullptr;
    }
    return nullptr;
}

LinkPtr TLink::PrevLink() const {
    LinkPtr link = pred.lock();
    while (link) {
        if (link->value) return link;
        if (link->sentinel) return nullptr;
        link = link->pred.lock();
    }
    return nullptr;
}

void TLink::Remove() {
    if (!value) return;  // already removed, or the sentinel
    ObjectPtr released = std::move(value);  // freed last, in case its destructor reaches the list
    LinkPtr before = pred.lock();
    LinkPtr after = succ;
    LinkPtr self = before ? before->succ : nullptr;  // the predecessor may hold our last reference
    if (before) before->succ = after;
    if (after) after->pred = before;
}

// ---------------------------------------------------------------- TList

TList::TList() : head_(MakeSentinel()) {}

TList::~TList() { BreakRing(); }

void TList::BreakRing() {
    if (!head_) return;
    Clear();
    head_->succ.reset();
    head_->pred.reset();
    head_.reset();
}

TList::TList(TList&& other) noexcept : head_(std::exchange(other.head_, MakeSentinel())) {}

TList& TList::operator=(TList&& other) noexcept {
    if (this != &other) {
        BreakRing();
        head_ = std::exchange(other.head_, MakeSentinel());
    }
    return *this;
}

void TList::Clear() {
    while (head_->succ != head_) head_->succ->Remove();
}

bool TList::IsEmpty() const { return head_->succ == head_; }

bool TList::Contains(const ObjectPtr& obj) const { return FindLink(obj) != nullptr; }

LinkPtr TList::AddFirst(ObjectPtr obj) {
    if (!obj) return nullptr;
    return Splice(std::move(obj), head_, head_->succ);
}

LinkPtr TList::AddLast(ObjectPtr obj) {
    if (!obj) return nullptr;
    return Splice(std::move(obj), head_->pred.lock(), head_);
}

ObjectPtr TList::First() const {
    LinkPtr link = FirstLink();
    return link ? link->value : nullptr;
}

ObjectPtr TList::Last() const {
    LinkPtr link = LastLink();
    return link ? link->value : nullptr;
}

ObjectPtr TList::RemoveFirst() { return TakeOut(FirstLink()); }

ObjectPtr TList::RemoveLast() { return TakeOut(LastLink()); }

LinkPtr TList::FirstLink() const { return head_->NextLink(); }

LinkPtr TList::LastLink() const { return head_->PrevLink(); }

LinkPtr TList::InsertBeforeLink(ObjectPtr obj, const LinkPtr& link) {
    if (!obj || !link || !link->value) return nullptr;  // only links still in a list
    return Splice(std::move(obj), link->pred.lock(), link);
}

LinkPtr TList::InsertAfterLink(ObjectPtr obj, const LinkPtr& link) {
    if (!obj || !link || !link->value) return nullptr;
    return Splice(std::move(obj), link, link->succ);
}

LinkPtr TList::FindLink(const ObjectPtr& obj) const {
    if (!obj) return nullptr;
    for (LinkPtr link = FirstLink(); link; link = link->NextLink()) {
        if (link->value == obj) return link;
    }
    return nullptr;
}

ObjectPtr TList::ValueAtIndex(int index) const {
    if (index < 0) return nullptr;
    for (LinkPtr link = FirstLink(); link; link = link->NextLink()) {
        if (index-- == 0) return link->value;
    }
    return nullptr;
}

int TList::Count() const {
    int count = 0;
    for (LinkPtr link = FirstLink(); link; link = link->NextLink()) ++count;
    return count;
}

bool TList::Remove(const ObjectPtr& obj) {
    LinkPtr link = FindLink(obj);
    if (!link) return false;
    link->Remove();
    return true;
}

void TList::Swap(TList& other) { std::swap(head_, other.head_); }

TList TList::Copy() const {
    TList copy;
    for (LinkPtr link = FirstLink(); link; link = link->NextLink()) copy.AddLast(link->value);
    return copy;
}

void TList::Reverse() {
    // Collected first: rewiring one link at a time would drop links still to be visited.
    std::vector<LinkPtr> ring{head_};
    for (LinkPtr link = head_->succ; link != head_; link = link->succ) ring.push_back(link);
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        ring[i]->succ = ring[(i + n - 1) % n];
        ring[i]->pred = ring[(i + 1) % n];
    }
}

TList TList::Reversed() const {
    TList copy;
    for (LinkPtr link = FirstLink(); link; link = link->NextLink()) copy.AddFirst(link->value);
    return copy;
}

// Bottom-up merge sort: runs of 1, 2, 4, ... links are merged pairwise until one run is
// left. The second run's head is taken only when it compares strictly greater, so equal
// objects keep their order. The world list is sorted for every frame, so the order is worked
// out on positions in buffers kept from sort to sort, and the ring is rewired once, moving
// its own references rather than copying them.
void TList::Sort(bool ascending, const Compare& compare) {
    if (!compare) return;
    thread_local std::vector<LinkPtr> links;  // the ring's forward references, while rewiring
    thread_local std::vector<std::size_t> from, to;
    links.clear();
    for (LinkPtr link = std::move(head_->succ); link != head_;) {
        LinkPtr next = std::move(link->succ);
        links.push_back(std::move(link));
        link = std::move(next);
    }
    const std::size_t n = links.size();
    from.resize(n);
    to.resize(n);
    for (std::size_t i = 0; i < n; ++i) from[i] = i;
    const int sign = ascending ? 1 : -1;
    for (std::size_t runLength = 1; runLength < n; runLength *= 2) {
        for (std::size_t start = 0; start < n; start += 2 * runLength) {
            const std::size_t middle = std::min(start + runLength, n);
            const std::size_t end = std::min(start + 2 * runLength, n);
            std::size_t p = start, q = middle, out = start;
            while (p < middle && q < end) {
                const bool takeFirst = compare(links[from[p]]->value, links[from[q]]->value) * sign <= 0;
                to[out++] = takeFirst ? from[p++] : from[q++];
            }
            while (p < middle) to[out++] = from[p++];
            while (q < end) to[out++] = from[q++];
        }
        from.swap(to);
    }
    // Backward references first, while every link is still held here; then the forward ones.
    const LinkPtr* before = &head_;
    for (std::size_t i : from) {
        links[i]->pred = *before;
        before = &links[i];
    }
    head_->pred = *before;
    TLink* tail = head_.get();
    for (std::size_t i : from) {
        TLink* link = links[i].get();
        tail->succ = std::move(links[i]);
        tail = link;
    }
    tail->succ = head_;
    links.clear();
}

std::vector<ObjectPtr> TList::ToArray() const {
    std::vector<ObjectPtr> values;
    for (LinkPtr link = FirstLink(); link; link = link->NextLink()) values.push_back(link->value);
    return values;
}

TList::iterator& TList::iterator::operator++() {
    link_ = link_->NextLink();
    return *this;
}

TList::iterator TList::begin() const { return iterator(FirstLink()); }
