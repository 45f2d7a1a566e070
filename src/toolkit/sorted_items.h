// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the window toolkit contract (src/toolkit), standard C++ without Qt.
//
// The items of a list box in their order: the order of a collation, or, for
// a plain list, the order they come in. Sorted additions wait aside until
// they are placed (settle), so that a burst of them (start-up fills thousands
// of items before anybody looks) costs one sort: the first filling is sorted
// as a whole, a later burst is merged in, a single addition goes straight to
// its place. What the list makes of the items (selection, telling its view)
// is the list box's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tk {

class Collation;

class SortedItems {
public:
    // Sorted by collation; null: in the order the items come in.
    explicit SortedItems(const Collation* collation = nullptr);

    bool sorted() const { return collation_ != nullptr; }

    // The items placed so far; additions still waiting are not among them.
    int size() const { return static_cast<int>(items_.size()); }
    // Sorted additions not yet placed.
    int waiting() const { return static_cast<int>(waiting_.size()); }
    // Of a placed item, 0 <= i < size().
    const std::string& text(int i) const { return items_[static_cast<std::size_t>(i)].text; }
    long data(int i) const { return items_[static_cast<std::size_t>(i)].data; }
    void set_data(int i, long value) { items_[static_cast<std::size_t>(i)].data = value; }
    // Replaces the text of a placed item of a plain list, which keeps its place.
    void set_text(int i, std::string text) { items_[static_cast<std::size_t>(i)].text = std::move(text); }

    // Adds an item. A plain list puts it at its end and returns that position;
    // a sorted list keeps it waiting for the next settle and returns -1.
    int add(std::string text, long data);
    // Puts an item at position i (0 to size()) of a plain list.
    void insert(int i, std::string text, long data);
    // Places the waiting additions. The items sorting equal to an addition
    // stay before it; of several equal additions the earlier added goes first.
    // Returns the positions the additions took, ascending, so that one by one
    // in that order they tell how the list grew.
    std::vector<int> settle();

    // Where the item most recently added or inserted went, once placed; -1
    // when an item has been removed since, after clear, and before the first
    // addition.
    int last_placed() const { return last_placed_; }

    void erase(int i);
    void clear();

    // Position of the first placed item equal to text; -1 if none.
    int find(const std::string& text) const;

private:
    struct Item {
        std::string text;
        std::string_view key; // kept by the collation; sorted lists only
        long data = 0;
    };
    bool before(const Item& a, const Item& b) const;
    int place_of_last(const Item& last) const;

    const Collation* collation_;
    std::vector<Item> items_;
    std::vector<Item> waiting_;
    int last_placed_ = -1;
};

} // namespace tk
