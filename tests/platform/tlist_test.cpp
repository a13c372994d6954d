/*
 * Tests for TList, a doubly linked list holding shared Object pointers. The tests cover passes
 * that change the list while walking it, links that outlive their place in the list, each basic
 * operation, and a sort that keeps equal items in order. Helpers build lists of Item objects and
 * read their keys or tags back in forward order. A table applies each operation to a fresh {1, 2,
 * 3} and then checks forward order, count, emptiness and a backward walk together. The sort tests
 * compare the result with std::stable_sort on the same items.
 */
#include "platform/tlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Derives from Object so that TList can hold it. Comparisons sort on key alone, so tag shows which
// of several equal-key items ends up where.
struct Item : Object {
    explicit Item(int key, int tag = 0) : key(key), tag(tag) {}
    int key;
    int tag;  // tells apart items with equal keys
};
using ItemPtr = std::shared_ptr<Item>;

// A static cast with no type check: every object these tests put in a list is an Item.
ItemPtr AsItem(const ObjectPtr& obj) { return std::static_pointer_cast<Item>(obj); }

// Returns the key difference, so the sign gives the order: keys 3 and 5 give -2, meaning 3 sorts
// first. The keys used here are small enough that the subtraction cannot overflow.
int CompareKeys(const ObjectPtr& a, const ObjectPtr& b) { return AsItem(a)->key - AsItem(b)->key; }

std::vector<int> Keys(const TList& list) {
    std::vector<int> keys;
    for (ObjectPtr obj : list) keys.push_back(AsItem(obj)->key);
    return keys;
}

std::vector<int> Tags(const TList& list) {
    std::vector<int> tags;
    for (ObjectPtr obj : list) tags.push_back(AsItem(obj)->tag);
    return tags;
}

// Returns the created items so that tests can compare, find and remove by pointer identity rather
// than by key.
std::vector<ItemPtr> Fill(TList& list, std::vector<int> keys) {
    std::vector<ItemPtr> items;
    for (int key : keys) {
        items.push_back(std::make_shared<Item>(key));
        list.AddLast(items.back());
    }
    return items;
}

using Ints = std::vector<int>;

// The object removes itself while it is the current one. The pass must still go on to 3, so the
// iterator must not depend on the removed link's place in the list.
TEST(TListIteration, AnObjectRemovingItselfDoesNotMakeTheNextOneSkipped) {
    TList list;
    auto items = Fill(list, {1, 2, 3, 4});
    Ints visited;
    for (ObjectPtr obj : list) {
        visited.push_back(AsItem(obj)->key);
        if (AsItem(obj)->key == 2) list.Remove(obj);
    }
    EXPECT_EQ(visited, (Ints{1, 2, 3, 4}));
    EXPECT_EQ(Keys(list), (Ints{1, 3, 4}));
}

// Both the current link and the one the pass would visit next are removed, so 2 is never visited
// and the pass resumes at 3.
TEST(TListIteration, RemovingTheCurrentAndTheNextObjectContinuesAfterBoth) {
    TList list;
    auto items = Fill(list, {1, 2, 3, 4});
    Ints visited;
    for (ObjectPtr obj : list) {
        visited.push_back(AsItem(obj)->key);
        if (AsItem(obj)->key == 1) {
            list.Remove(items[0]);
            list.Remove(items[1]);
        }
    }
    EXPECT_EQ(visited, (Ints{1, 3, 4}));
}

// 10 is appended while 1 is visited and 11 while 10 is visited. Both appear in visited, so the
// pass reads the tail as it changes instead of fixing its end at the start.
TEST(TListIteration, ObjectsAppendedDuringAPassAreReachedInThatPass) {
    TList list;
    Fill(list, {1, 2});
    Ints visited;
    for (ObjectPtr obj : list) {
        int key = AsItem(obj)->key;
        visited.push_back(key);
        // A dying object removes itself and leaves an effect behind.
        if (key == 1) {
            list.Remove(obj);
            list.AddLast(std::make_shared<Item>(10));
        }
        if (key == 10) list.AddLast(std::make_shared<Item>(11));
    }
    EXPECT_EQ(visited, (Ints{1, 2, 10, 11}));
    EXPECT_EQ(Keys(list), (Ints{2, 10, 11}));
}

// After Clear the iterator finds nothing further, so only the first object is visited.
TEST(TListIteration, ClearingTheListMidPassEndsThePass) {
    TList list;
    Fill(list, {1, 2, 3});
    Ints visited;
    for (ObjectPtr obj : list) {
        visited.push_back(AsItem(obj)->key);
        list.Clear();
    }
    EXPECT_EQ(visited, (Ints{1}));
    EXPECT_TRUE(list.IsEmpty());
}

// A removed link loses its value but keeps its forward pointer, and a second Remove on it does
// nothing. The new first link has no previous link.
TEST(TListLinks, RemovingTheFirstLinkKeepsTheRestLinked) {
    TList list;
    auto items = Fill(list, {1, 2, 3});
    LinkPtr first = list.FirstLink();
    first->Remove();
    EXPECT_EQ(first->Value(), nullptr);
    EXPECT_EQ(Keys(list), (Ints{2, 3}));
    EXPECT_EQ(list.First(), items[1]);
    EXPECT_EQ(list.FirstLink()->PrevLink(), nullptr);
    // The removed link still leads on into the list.
    ASSERT_NE(first->NextLink(), nullptr);
    EXPECT_EQ(first->NextLink()->Value(), items[1]);
    first->Remove();  // a second removal changes nothing
    EXPECT_EQ(list.Count(), 2);
}

// The same item is added twice. Remove takes only the earlier link, leaving {8, 7}. Matching is by
// pointer, so a fresh Item with the same key 7 is not found and Remove returns false.
TEST(TListLinks, RemoveTakesOnlyTheFirstLinkHoldingTheObject) {
    TList list;
    auto item = std::make_shared<Item>(7);
    list.AddLast(item);
    list.AddLast(std::make_shared<Item>(8));
    list.AddLast(item);
    EXPECT_TRUE(list.Remove(item));
    EXPECT_EQ(Keys(list), (Ints{8, 7}));
    EXPECT_FALSE(list.Remove(std::make_shared<Item>(7)));
}

// The list shares ownership, so the item outlives its scope. Clear drops the list's share, but the
// item stays alive while held still points to it.
TEST(TListLinks, RemovedObjectsStayAliveWhileReferencedElsewhere) {
    TList list;
    std::weak_ptr<Item> watch;
    {
        auto item = std::make_shared<Item>(1);
        watch = item;
        list.AddLast(item);
    }
    ASSERT_FALSE(watch.expired());
    auto held = watch.lock();
    list.Clear();
    EXPECT_FALSE(watch.expired());
    held.reset();
    EXPECT_TRUE(watch.expired());
}

// The list releases its items when it is destroyed, even though a link to item 1 is still held
// outside it. The outside link no longer leads anywhere.
TEST(TListLinks, DestroyingAListReleasesItsObjectsEvenWithLinksHeldOutside) {
    std::weak_ptr<Item> watch;
    LinkPtr kept;
    {
        TList list;
        auto item = std::make_shared<Item>(1);
        watch = item;
        kept = list.AddLast(item);
        list.AddLast(std::make_shared<Item>(2));
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(kept->NextLink(), nullptr);
}

// Each row: what the operation does to the list {1, 2, 3}, and the list afterwards.
struct ListCase {
    // Shown by SCOPED_TRACE so that a failure names the case.
    const char* name;
    // Receives the list and the items Fill made, so a case can name a particular original item.
    std::function<void(TList&, std::vector<ItemPtr>&)> act;
    Ints after;
};

// Each case starts from a fresh {1, 2, 3}, so the cases cannot affect one another.
TEST(TListOperations, EachOperationLeavesTheExpectedOrder) {
    const ListCase cases[] = {
        {"AddFirst", [](TList& l, auto&) { l.AddFirst(std::make_shared<Item>(0)); }, {0, 1, 2, 3}},
        {"AddLast", [](TList& l, auto&) { l.AddLast(std::make_shared<Item>(4)); }, {1, 2, 3, 4}},
        {"RemoveFirst", [](TList& l, auto& it) { EXPECT_EQ(l.RemoveFirst(), it[0]); }, {2, 3}},
        {"RemoveLast", [](TList& l, auto& it) { EXPECT_EQ(l.RemoveLast(), it[2]); }, {1, 2}},
        {"InsertBeforeLink", [](TList& l, auto&) { l.InsertBeforeLink(std::make_shared<Item>(9), l.LastLink()); },
         {1, 2, 9, 3}},
        {"InsertAfterLink", [](TList& l, auto&) { l.InsertAfterLink(std::make_shared<Item>(9), l.FirstLink()); },
         {1, 9, 2, 3}},
        {"InsertAfterLastLink", [](TList& l, auto&) { l.InsertAfterLink(std::make_shared<Item>(9), l.LastLink()); },
         {1, 2, 3, 9}},
        {"InsertNextToRemovedLink",
         [](TList& l, auto&) {
             // Inserting next to a link that is no longer in the list is refused with null, and
             // the list keeps {2, 3}.
             LinkPtr gone = l.FirstLink();
             gone->Remove();
             EXPECT_EQ(l.InsertAfterLink(std::make_shared<Item>(9), gone), nullptr);
         },
         {2, 3}},
        {"Remove middle via FindLink", [](TList& l, auto& it) { l.FindLink(it[1])->Remove(); }, {1, 3}},
        {"Reverse", [](TList& l, auto&) { l.Reverse(); }, {3, 2, 1}},
        {"Reverse then append", [](TList& l, auto&) { l.Reverse(); l.AddLast(std::make_shared<Item>(0)); },
         {3, 2, 1, 0}},
        {"Clear", [](TList& l, auto&) { l.Clear(); }, {}},
        {"Sort descending", [](TList& l, auto&) { l.Sort(false, CompareKeys); }, {3, 2, 1}},
        {"Add null is refused", [](TList& l, auto&) { EXPECT_EQ(l.AddLast(nullptr), nullptr); }, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TList list;
        auto items = Fill(list, {1, 2, 3});
        c.act(list, items);
        EXPECT_EQ(Keys(list), c.after);
        EXPECT_EQ(list.Count(), static_cast<int>(c.after.size()));
        EXPECT_EQ(list.IsEmpty(), c.after.empty());
        // Walking backwards agrees with walking forwards.
        Ints backwards;
        // Walking the PrevLink chain backwards and then reversing the keys must match the forward
        // order. This catches back pointers left stale by an operation.
        for (LinkPtr link = list.LastLink(); link; link = link->PrevLink()) backwards.push_back(AsItem(link->Value())->key);
        std::reverse(backwards.begin(), backwards.end());
        EXPECT_EQ(backwards, c.after);
    }
}

// On an empty list every query and removal returns null. After filling, ValueAtIndex gives null
// outside 0..2, both at 3 and at -1, and Contains matches by identity, not by key.
TEST(TListOperations, QueriesAnswerFromTheCurrentContents) {
    TList list;
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_EQ(list.RemoveFirst(), nullptr);
    EXPECT_EQ(list.RemoveLast(), nullptr);
    EXPECT_EQ(list.FirstLink(), nullptr);
    auto items = Fill(list, {5, 6, 7});
    EXPECT_EQ(list.First(), items[0]);
    EXPECT_EQ(list.Last(), items[2]);
    EXPECT_TRUE(list.Contains(items[1]));
    EXPECT_FALSE(list.Contains(std::make_shared<Item>(6)));
    EXPECT_EQ(list.FindLink(items[2]), list.LastLink());
    EXPECT_EQ(list.ValueAtIndex(0), items[0]);
    EXPECT_EQ(list.ValueAtIndex(2), items[2]);
    EXPECT_EQ(list.ValueAtIndex(3), nullptr);
    EXPECT_EQ(list.ValueAtIndex(-1), nullptr);
    std::vector<ObjectPtr> expected(items.begin(), items.end());
    EXPECT_EQ(list.ToArray(), expected);
}

// Copy and Reversed make separate lists: removing a's first item leaves both unchanged. Swap
// exchanges the whole contents, and b ends up with a's remaining {2, 3}.
TEST(TListOperations, CopiesAndSwapsAreIndependentLists) {
    TList a, b;
    Fill(a, {1, 2, 3});
    Fill(b, {9});
    TList copy = a.Copy();
    TList reversed = a.Reversed();
    a.RemoveFirst();
    EXPECT_EQ(Keys(copy), (Ints{1, 2, 3}));
    EXPECT_EQ(Keys(reversed), (Ints{3, 2, 1}));
    a.Swap(b);
    EXPECT_EQ(Keys(a), (Ints{9}));
    EXPECT_EQ(Keys(b), (Ints{2, 3}));
    TList moved = std::move(b);
    EXPECT_EQ(Keys(moved), (Ints{2, 3}));
    EXPECT_TRUE(b.IsEmpty());  // NOLINT: a moved-from list is empty and usable
    b.AddLast(std::make_shared<Item>(4));
    EXPECT_EQ(Keys(b), (Ints{4}));
    // Move assignment replaces moved's {2, 3} with a's {9}.
    moved = std::move(a);
    EXPECT_EQ(Keys(moved), (Ints{9}));
}

// Keys {2, 1, 2, 1, 2} get tags 0 to 4. Sorting ascending gives the 1s as tags 1, 3, then the 2s
// as 0, 2, 4. Sorting descending gives 0, 2, 4 then 1, 3. Equal keys keep their order in both
// directions, so a descending sort is not the ascending result reversed.
TEST(TListSort, EqualKeysKeepTheirOrderBothWays) {
    struct Row {
        bool ascending;
        Ints keys;
        Ints sortedKeys;
        Ints sortedTags;
    };
    const Row rows[] = {
        {true, {2, 1, 2, 1, 2}, {1, 1, 2, 2, 2}, {1, 3, 0, 2, 4}},
        {false, {2, 1, 2, 1, 2}, {2, 2, 2, 1, 1}, {0, 2, 4, 1, 3}},
        {true, {5, 5, 5, 5}, {5, 5, 5, 5}, {0, 1, 2, 3}},
        {true, {3}, {3}, {0}},
        {true, {}, {}, {}},
    };
    for (const auto& row : rows) {
        TList list;
        for (int i = 0; i < static_cast<int>(row.keys.size()); ++i) list.AddLast(std::make_shared<Item>(row.keys[i], i));
        list.Sort(row.ascending, CompareKeys);
        EXPECT_EQ(Keys(list), row.sortedKeys);
        EXPECT_EQ(Tags(list), row.sortedTags);
    }
}

// The fixed seed makes every round repeatable. Sizes run from 0 to 300, and keys from only 0 to 20
// give many ties, which tests stability. Even rounds sort ascending and odd rounds sort
// descending.
TEST(TListSort, MatchesAStableSortOnManyRandomLists) {
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        const int size = std::uniform_int_distribution<int>(0, 300)(random);
        std::vector<ItemPtr> items;
        TList list;
        for (int i = 0; i < size; ++i) {
            items.push_back(std::make_shared<Item>(std::uniform_int_distribution<int>(0, 20)(random), i));
            list.AddLast(items.back());
        }
        const bool ascending = round % 2 == 0;
        list.Sort(ascending, CompareKeys);
        // The reference order is a stable sort with a comparator that points the same way as the
        // list's sort.
        std::stable_sort(items.begin(), items.end(), [&](const ItemPtr& a, const ItemPtr& b) {
            return ascending ? a->key < b->key : a->key > b->key;
        });
        std::vector<ObjectPtr> expected(items.begin(), items.end());
        ASSERT_EQ(list.ToArray(), expected) << "round " << round;
        Ints backwards;  // the back links are rebuilt too
        // The backward walk must reach every item, so sorting has to relink the prev pointers as
        // well as the next ones.
        for (LinkPtr link = list.LastLink(); link; link = link->PrevLink()) backwards.push_back(AsItem(link->Value())->tag);
        ASSERT_EQ(static_cast<int>(backwards.size()), size);
    }
}

TEST(TListSort, SortingAgainKeepsTheOrderOfObjectsThatCompareEqual) {
    // Depth sorting truncates the difference, so objects less than 1 px apart compare equal
    // and must not swap places from one frame to the next.
    TList list;
    std::vector<float> depths = {10.6f, 10.2f, 3.0f, 10.9f};
    // The keys become 106, 102, 30 and 109, with tags 0 to 3.
    for (int i = 0; i < 4; ++i) list.AddLast(std::make_shared<Item>(static_cast<int>(depths[i] * 10), i));
    auto byDepth = [](const ObjectPtr& a, const ObjectPtr& b) {
        // The integer division truncates. 106 against 102 gives 4 / 10 = 0, and 109 against 102
        // gives 7 / 10 = 0, so the three near 10 compare equal. Only 30 differs, and it sorts
        // first.
        return static_cast<int>((AsItem(a)->key - AsItem(b)->key) / 10);
    };
    // The expected order is tag 2 (depth 3.0), then 0, 1, 3 in their original order. Sorting a
    // second time must not reorder them.
    list.Sort(true, byDepth);
    Ints once = Tags(list);
    list.Sort(true, byDepth);
    EXPECT_EQ(Tags(list), once);
    EXPECT_EQ(once, (Ints{2, 0, 1, 3}));
}

}  // namespace
