// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test content (src/content).

#include "content/package.h"

#include <utility>

namespace content {

namespace {
    // Out-of-range lookups return references to these, so they live at namespace scope for the
    // whole run rather than as temporaries.
    const std::string empty_text;
    const ItemList empty_list;
} // namespace

// Builds the text-to-position map once, so FindFirst is a hash lookup rather than a scan.
ItemList::ItemList(std::vector<std::string> items)
    : items_(std::move(items))
{
    // emplace leaves an existing key alone, so for {"a", "b", "a"} the map holds a at 0 and b at
    // 1; its two entries against three items make all_distinct false.
    first_.reserve(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i)
        first_.emplace(items_[i], static_cast<int>(i)); // keeps the first occurrence
}

const std::string& ItemList::List(int i) const
{
    // Negative indices and those past the end share the one empty text instead of failing.
    if (i < 0 || i >= ListCount())
        return empty_text;
    return items_[static_cast<std::size_t>(i)];
}

int ItemList::FindFirst(const std::string& text) const
{
    const auto found = first_.find(text);
    return found == first_.end() ? -1 : found->second;
}

std::vector<std::string> title_and_layout(std::string title, int window_width,
    const std::array<int, 2>& left_list, const std::array<int, 2>& right_list)
{
    std::vector<std::string> items(title_and_layout_items);
    items[title_item] = std::move(title);
    items[window_width_item] = std::to_string(window_width);
    items[left_list_left_item] = std::to_string(left_list[0]);
    items[left_list_width_item] = std::to_string(left_list[1]);
    items[right_list_left_item] = std::to_string(right_list[0]);
    items[right_list_width_item] = std::to_string(right_list[1]);
    return items;
}

Package::Package(Content content)
    : ukazanie_(std::move(content.ukazanie))
    , spis_graf_(std::move(content.spis_graf))
    , graphika_(std::move(content.graphika))
{
    // Slot 2 is never filled and stays an empty list, so Danni(2) answers with no items, like any
    // index outside 0 to 3.
    danni_[0] = ItemList(std::move(content.danni0));
    danni_[1] = ItemList(std::move(content.danni1));
    danni_[3] = ItemList(std::move(content.danni3));
    for (auto& lines : content.otgowor)
        otgowor_.emplace_back(std::move(lines));
}

const ItemList& Package::Danni(int i) const
{
    return i >= 0 && i < 4 ? danni_[i] : empty_list;
}

const ItemList& Package::Otgowor(int k) const
{
    return k >= 0 && k < static_cast<int>(otgowor_.size()) ? otgowor_[static_cast<std::size_t>(k)]
                                                           : empty_list;
}

tk::PictureRef Package::Graphika(int k) const
{
    // Slot 0 of graphika is never returned, and numbers above picture_boxes get null even when the
    // vector holds more.
    if (k < 1 || k > picture_boxes || k >= static_cast<int>(graphika_.size()))
        return nullptr;
    return graphika_[static_cast<std::size_t>(k)];
}

} // namespace content
