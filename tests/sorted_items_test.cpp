// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The items of a list in their order: where additions go, alone or in a
// burst, in a sorted list and in a plain one, what the positions reported
// for them say, and where the last one went.
#include "named_rows.h"
#include "support.h"
#include "toolkit/sorted_items.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// One addition: the text that sorts, and data that tells equal texts apart.
struct Added {
    std::string text;
    long data;
};

// Each item as "text:data", so that items sorting equal are told apart.
Strings shown(const tk::SortedItems& items)
{
    Strings all;
    for (int i = 0; i < items.size(); ++i)
        all.push_back(items.text(i) + ":" + std::to_string(items.data(i)));
    return all;
}

// sorted picks the Bulgarian collation or a plain list. placed gathers the positions that add
// reports at once and those that settle reports, in that order.
struct PlacingCase {
    const char* meaning;
    bool sorted;
    std::vector<Added> start; // added and placed before
    std::vector<Added> added; // added in one burst, then placed
    Strings items;
    std::vector<int> placed; // where the burst went, as reported
    int last_placed;
};

ZT_ROW_PRINTS_ITS_MEANING(PlacingCase)

class SortedItemsPlacing : public testing::TestWithParam<PlacingCase> { };

TEST_P(SortedItemsPlacing, PutsTheAdditionsInOrderAndSaysWhere)
{
    const PlacingCase& c = GetParam();
    // A null collation makes a plain list, which places each addition at once.
    tk::SortedItems items(c.sorted ? &zt::bulgarian() : nullptr);
    for (const Added& a : c.start)
        items.add(a.text, a.data);
    (void)items.settle();

    std::vector<int> placed;
    for (const Added& a : c.added)
        if (const int at = items.add(a.text, a.data); at >= 0)
            placed.push_back(at);
    EXPECT_EQ(items.waiting(), c.sorted ? static_cast<int>(c.added.size()) : 0);
    for (const int at : items.settle())
        placed.push_back(at);

    EXPECT_EQ(shown(items), c.items);
    EXPECT_EQ(placed, c.placed);
    EXPECT_EQ(items.last_placed(), c.last_placed);
    EXPECT_EQ(items.waiting(), 0);
    // A second settle has nothing left to place.
    EXPECT_TRUE(items.settle().empty()) << "nothing is left to place";
}

// In a_burst_is_merged, бор and мед are placed first. The burst lands as ангел 0, вишна 2, гора 3
// and ясен 5, and last_placed is 3, where гора, the last one added, went.
INSTANTIATE_TEST_SUITE_P(Table, SortedItemsPlacing,
    testing::Values(
        PlacingCase { "first_filling_sorts_by_bulgarian_collation_empty_text_first", true, {},
            { { "ясен", 1 }, { "", 2 }, { "щука", 3 }, { "ъгъл", 4 }, { "бор", 5 }, { "ангел", 6 } },
            { ":2", "ангел:6", "бор:5", "щука:3", "ъгъл:4", "ясен:1" }, { 0, 1, 2, 3, 4, 5 }, 1 },
        PlacingCase { "first_filling_keeps_equal_texts_in_the_order_they_came", true, {},
            { { "в", 1 }, { "б", 2 }, { "в", 3 }, { "а", 4 }, { "в", 5 } },
            { "а:4", "б:2", "в:1", "в:3", "в:5" }, { 0, 1, 2, 3, 4 }, 4 },
        PlacingCase { "texts_differing_by_a_final_space_are_two_items", true, {},
            { { "лейтенант ", 1 }, { "лейтенант", 2 } }, { "лейтенант:2", "лейтенант :1" }, { 0, 1 }, 0 },
        PlacingCase { "one_addition_goes_after_the_items_equal_to_it", true,
            { { "а", 1 }, { "б", 2 }, { "в", 3 } }, { { "б", 4 } }, { "а:1", "б:2", "б:4", "в:3" }, { 2 },
            2 },
        PlacingCase { "one_addition_to_an_empty_list", true, {}, { { "я", 1 } }, { "я:1" }, { 0 }, 0 },
        PlacingCase { "a_burst_is_merged_among_the_items_placed", true, { { "мед", 1 }, { "бор", 2 } },
            { { "ясен", 3 }, { "ангел", 4 }, { "вишна", 5 }, { "гора", 6 } },
            { "ангел:4", "бор:2", "вишна:5", "гора:6", "мед:1", "ясен:3" }, { 0, 2, 3, 5 }, 3 },
        PlacingCase { "a_burst_goes_after_the_placed_items_equal_to_it_in_the_order_it_came", true,
            { { "б", 1 }, { "в", 2 } }, { { "б", 3 }, { "а", 4 }, { "б", 5 } },
            { "а:4", "б:1", "б:3", "б:5", "в:2" }, { 0, 2, 3 }, 3 },
        PlacingCase { "a_plain_list_keeps_the_order_of_adding_each_at_once", false, { { "я", 1 } },
            { { "а", 2 }, { "", 3 }, { "б", 4 } }, { "я:1", "а:2", ":3", "б:4" }, { 1, 2, 3 }, 3 }),
    zt::ByMeaning());

// Waiting additions are not items yet: no position, no text, no place.
TEST(SortedItems, AdditionsWaitUntilPlaced)
{
    // With a collation, additions wait until settle.
    tk::SortedItems items(&zt::bulgarian());
    items.add("б", 0);
    items.add("а", 0);
    EXPECT_EQ(items.size(), 0);
    EXPECT_EQ(items.waiting(), 2);
    EXPECT_EQ(items.find("а"), -1);
    EXPECT_EQ(items.last_placed(), -1);
    (void)items.settle();
    EXPECT_EQ(items.size(), 2);
    EXPECT_EQ(items.find("а"), 0);
    EXPECT_EQ(items.last_placed(), 0);
}

struct LastPlacedCase {
    const char* meaning;
    std::function<void(tk::SortedItems&)> act; // on a plain list of "а", "б"
    Strings items;
    int last_placed;
};

ZT_ROW_PRINTS_ITS_MEANING(LastPlacedCase)

class SortedItemsLastPlaced : public testing::TestWithParam<LastPlacedCase> { };

TEST_P(SortedItemsLastPlaced, FollowsInsertionsAndRemovals)
{
    const LastPlacedCase& c = GetParam();
    // A list with no collation places "а" and "б" at once, leaving last_placed at 1.
    tk::SortedItems items;
    items.add("а", 1);
    items.add("б", 2);
    c.act(items);
    EXPECT_EQ(shown(items), c.items);
    EXPECT_EQ(items.last_placed(), c.last_placed);
}

// An insert moves last_placed to its index, and erase or clear resets it to -1. set_text leaves it
// at 1, where the adding put it.
INSTANTIATE_TEST_SUITE_P(Table, SortedItemsLastPlaced,
    testing::Values(LastPlacedCase { "an_insertion_goes_where_it_was_asked",
                        [](tk::SortedItems& i) { i.insert(1, "я", 3); }, { "а:1", "я:3", "б:2" }, 1 },
        LastPlacedCase { "an_insertion_at_the_end", [](tk::SortedItems& i) { i.insert(2, "я", 3); },
            { "а:1", "б:2", "я:3" }, 2 },
        LastPlacedCase { "a_removal_leaves_none", [](tk::SortedItems& i) { i.erase(0); }, { "б:2" }, -1 },
        LastPlacedCase { "a_changed_text_keeps_its_place_and_data",
            [](tk::SortedItems& i) { i.set_text(0, "я"); }, { "я:1", "б:2" }, 1 },
        LastPlacedCase { "clearing_leaves_nothing", [](tk::SortedItems& i) { i.clear(); }, {}, -1 }),
    zt::ByMeaning());

} // namespace
