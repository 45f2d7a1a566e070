// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the window toolkit contract (src/toolkit), standard C++ without Qt.

#include "toolkit/sorted_items.h"

#include "toolkit/collation.h"

#include <algorithm>
#include <utility>

namespace tk {

SortedItems::SortedItems(const Collation* collation)
    : collation_(collation)
{
}

bool SortedItems::before(const Item& a, const Item& b) const
{
    // The empty text sorts first whatever the collation says.
    if (a.text.empty() != b.text.empty())
        return a.text.empty();
    if (a.key != b.key)
        return a.key < b.key;
    return a.text < b.text;
}

// Where an addition equal to last went: after every placed item that sorts
// equal to it, the others added with it included.
int SortedItems::place_of_last(const Item& last) const
{
    const auto in_order = [this](const Item& a, const Item& b) { return before(a, b); };
    return static_cast<int>(std::upper_bound(items_.begin(), items_.end(), last, in_order) - items_.begin())
        - 1;
}

int SortedItems::add(std::string text, long data)
{
    if (!sorted()) {
        items_.push_back(Item { std::move(text), std::string_view(), data });
        last_placed_ = size() - 1;
        return last_placed_;
    }
    const std::string_view key = collation_->sort_key(text);
    waiting_.push_back(Item { std::move(text), key, data });
    return -1;
}

void SortedItems::insert(int i, std::string text, long data)
{
    items_.insert(items_.begin() + i, Item { std::move(text), std::string_view(), data });
    last_placed_ = i;
}

std::vector<int> SortedItems::settle()
{
    std::vector<int> placed;
    if (waiting_.empty())
        return placed;
    const auto in_order = [this](const Item& a, const Item& b) { return before(a, b); };
    if (waiting_.size() == 1) {
        // One item, as a learner's action adds it: into its place, after the
        // items that sort equal to it, without moving the list elsewhere.
        const auto place = std::upper_bound(items_.begin(), items_.end(), waiting_.front(), in_order);
        const int at = static_cast<int>(place - items_.begin());
        items_.insert(place, std::move(waiting_.front()));
        waiting_.clear();
        last_placed_ = at;
        placed.push_back(at);
        return placed;
    }
    const Item last = waiting_.back();
    if (items_.empty()) {
        // The first filling: the sorted additions are the list.
        items_ = std::move(waiting_);
        waiting_.clear();
        std::stable_sort(items_.begin(), items_.end(), in_order);
        last_placed_ = place_of_last(last);
        placed.reserve(items_.size());
        for (int at = 0; at < size(); ++at)
            placed.push_back(at);
        return placed;
    }
    std::vector<Item> added = std::move(waiting_);
    waiting_.clear();
    std::stable_sort(added.begin(), added.end(), in_order);

    // Merge; an added item goes after the placed items that sort equal to it.
    std::vector<Item> merged;
    merged.reserve(items_.size() + added.size());
    placed.reserve(added.size());
    std::size_t old_i = 0;
    for (Item& item : added) {
        while (old_i < items_.size() && !before(item, items_[old_i]))
            merged.push_back(std::move(items_[old_i++]));
        placed.push_back(static_cast<int>(merged.size()));
        merged.push_back(std::move(item));
    }
    for (; old_i < items_.size(); ++old_i)
        merged.push_back(std::move(items_[old_i]));
    items_ = std::move(merged);
    last_placed_ = place_of_last(last);
    return placed;
}

void SortedItems::erase(int i)
{
    items_.erase(items_.begin() + i);
    last_placed_ = -1;
}

void SortedItems::clear()
{
    items_.clear();
    waiting_.clear();
    last_placed_ = -1;
}

int SortedItems::find(const std::string& text) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].text == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace tk
