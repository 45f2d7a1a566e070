// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: appearance (src/appearance): the record and the colour and font dialog.
//
// The appearance record: the 19 text items of the main window's invisible
// list Cweta(0). Slot s (0 to 3) holds its whole colour at item 4s + 3 and
// its red, green and blue components at items 4s + 4 to 4s + 6.
#pragma once

#include <string>
#include <vector>

namespace appearance {

// The colour slots of the record: what each colour is for.
inline constexpr int form_colour = 0; // the main window's background
inline constexpr int text_background = 1; // its lists', text box's and label's background
inline constexpr int text_colour = 2; // their text
inline constexpr int button_colour = 3; // never applied; the dialog hides its option
inline constexpr int colour_slots = 4;

// Item positions in the record.
inline constexpr int font_name_item = 1;
inline constexpr int font_size_item = 2;
// Slot s keeps its whole colour here and its red, green and blue in the next
// three items.
constexpr int colour_item(int slot)
{
    return 4 * slot + 3;
}
// Where a slot keeps one component: 0 red, 1 green, 2 blue.
constexpr int component_item(int slot, int component)
{
    return colour_item(slot) + 1 + component;
}

// The values every run starts with.
std::vector<std::string> shipped_record();

} // namespace appearance
