// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test content (src/content).
//
// The content package: everything that makes the test this particular test.
// It offers the lists of the data window (Danni, Otgowor, Ukazanie) and the
// picture data (Spis_graf and the pictures), with the same item positions, and
// never changes once built.
#pragma once

#include "toolkit/controls.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace content {

// A read-only list of texts with the accessors of a list box.
class ItemList {
public:
    ItemList() = default;
    explicit ItemList(std::vector<std::string> items);

    // The text of item i; the empty text at or beyond ListCount.
    const std::string& List(int i) const;
    int ListCount() const { return static_cast<int>(items_.size()); }
    // Position of the first item exactly equal to text, from item 0; -1 if none.
    int FindFirst(const std::string& text) const;
    // True when no text stands twice, so that each item is where its text is first found.
    bool all_distinct() const { return first_.size() == items_.size(); }

private:
    std::vector<std::string> items_;
    std::unordered_map<std::string, int> first_;
};

// The raw lists, as a test's author writes them.
struct Content {
    std::vector<std::string> danni0; // left expressions
    std::vector<std::string> danni1; // right expressions
    std::vector<std::string> danni3; // title, then five layout numbers in twips (title_item...)
    std::vector<std::vector<std::string>> otgowor; // [0] flags, [1..explanation_lists] explanation lines
    std::string ukazanie; // instructions, lines end in CR LF
    std::vector<std::string> spis_graf; // [0] heading, [k] picture flag of left k
    std::vector<tk::PictureRef> graphika; // [k] picture of left k, 1..picture_boxes
};

// The largest 16-bit number: the window counts and measures in 16 bits.
inline constexpr int max_16_bit = std::numeric_limits<std::int16_t>::max();

inline constexpr int max_expressions = max_16_bit / 3; // 10922: three times a count stays in 16 bits
inline constexpr int explanation_lists = 30; // Otgowor(1) to Otgowor(30)
inline constexpr int picture_boxes = 30; // Graphika(1) to Graphika(30)
// Left numbers 1 to this may have an explanation or a picture: the ones with
// a list and a box of their own.
inline constexpr int lefts_with_extras
    = explanation_lists < picture_boxes ? explanation_lists : picture_boxes;

// The flag lists: Otgowor(0) flags an explanation for left numbers 1 to 41,
// Spis_graf a picture for 1 to 34 (or for every left number when there are
// more); item 0 of each is its heading, as the original data has it.
inline constexpr int explanation_flags = 41;
inline constexpr const char* explanation_flags_heading = "Ima li obqsneniq";
inline constexpr int picture_flags = 34;
inline constexpr const char* picture_flags_heading = "Utochnenie dali ima grafika - 30 br";

// The items of the title-and-layout list Danni(3): the title, then the
// layout in twips.
inline constexpr int title_item = 0;
inline constexpr int window_width_item = 1;
inline constexpr int left_list_left_item = 2;
inline constexpr int left_list_width_item = 3;
inline constexpr int right_list_left_item = 4;
inline constexpr int right_list_width_item = 5;
inline constexpr int title_and_layout_items = 6;

// The layout of a test that gives none, in twips: the main window's outer
// width, and the left edge and the width of each expression list.
inline constexpr int default_window_width = 11250;
inline constexpr std::array<int, 2> default_left_list { 1120, 3135 };
inline constexpr std::array<int, 2> default_right_list { 4360, 4575 };

// The list Danni(3) of a test with this title and layout.
std::vector<std::string> title_and_layout(std::string title, int window_width,
    const std::array<int, 2>& left_list, const std::array<int, 2>& right_list);

// The largest layout number and picture side in twips: a 16-bit number.
inline constexpr int max_twips = max_16_bit;
// The largest picture side in pixels (2184), so that its size in twips stays
// within max_twips.
inline constexpr int max_picture_pixels = max_twips / tk::twips_per_pixel;

class Package {
public:
    explicit Package(Content content);

    const ItemList& Danni(int i) const; // 0, 1 and 3; others are empty
    const ItemList& Otgowor(int k) const; // 0 to explanation_lists; others are empty
    const std::string& Ukazanie() const { return ukazanie_; }
    const ItemList& Spis_graf() const { return spis_graf_; }
    // The picture stored for left number k, null when there is none.
    tk::PictureRef Graphika(int k) const;

private:
    ItemList danni_[4];
    std::vector<ItemList> otgowor_;
    std::string ukazanie_;
    ItemList spis_graf_;
    std::vector<tk::PictureRef> graphika_;
};

// The web address that begins the test's title and the picture window's caption.
extern const char* const publisher_address;

// The test built into the program: 17 army ranks against 17 navy ranks.
Content builtin_content();
std::shared_ptr<const Package> builtin_test();

} // namespace content
