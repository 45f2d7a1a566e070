// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: appearance (src/appearance): the record and the colour and font dialog.

#include "appearance/apply.h"

#include <cmath>
#include <utility>

namespace appearance {

std::int32_t whole_item(const tk::ListBox& record, int item)
{
    // std::lround rounds halves away from zero, so an item reading 2.5 gives 3.
    return static_cast<std::int32_t>(std::lround(tk::number_from_text(record.List(item))));
}

double real_item(const tk::ListBox& record, int item)
{
    return tk::number_from_text(record.List(item));
}

void apply_record(const tk::ListBox& record, const MainWindowLook& look)
{
    // Each colour item is read whole, since it is stored as text in the record's list.
    look.form.SetBackColor(whole_item(record, colour_item(form_colour)));

    // The text background is shared by the three lists, the explanation box and the count label.
    const tk::Colour field = whole_item(record, colour_item(text_background));
    for (tk::ListBox* list : look.lists)
        list->SetBackColor(field);
    look.explanation_box.SetBackColor(field);
    look.count_label.SetBackColor(field);

    const tk::Colour text = whole_item(record, colour_item(text_colour));
    for (tk::ListBox* list : look.lists)
        list->SetForeColor(text);
    look.count_label.SetForeColor(text);
    look.explanation_box.SetForeColor(text);

    // The count label takes the colours but not the font name or size, so its own font stays.
    const std::string& font_name = record.List(font_name_item);
    for (tk::ListBox* list : look.lists)
        list->SetFontName(font_name);
    look.explanation_box.SetFontName(font_name);

    const double font_size = real_item(record, font_size_item);
    for (tk::ListBox* list : look.lists)
        list->SetFontSize(font_size);
    look.explanation_box.SetFontSize(font_size);
}

} // namespace appearance
