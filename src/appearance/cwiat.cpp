// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: appearance (src/appearance): the record and the colour and font dialog.
//
// The dialog's handlers and what they run; its controls are made in
// cwiat_design.cpp.

#include "appearance/cwiat.h"

#include <string>

namespace appearance {

// The decimal form comes first and the hexadecimal after "/H"; the colour is reinterpreted as an
// unsigned 32-bit value before its hexadecimal text is made.
std::string colour_line(std::int32_t colour)
{
    return "Цвят в 10/16-тичен код = " + tk::text_from_number(colour) + " /H"
        + tk::hex_text(static_cast<std::uint32_t>(colour));
}

// ---------------------------------------------------------------- opening

void Cwiat::Form_Load()
{
    // Editing starts on slot 0, form_colour, which the constructor also marks as the chosen
    // option. Mixed_Color is recomputed only when an option is clicked or a slider moves.
    Color_Slot = 0;
    Mixed_Color = 0;
    // The dialog's own font takes the record's font name, item 1, before the name list is filled.
    SetFontName(Cweta_.List(font_name_item));

    List_font[font_names].Clear();
    Fill_Font_List();
    // Selects the entry that equals the record's font name. With no equal entry the selection
    // stays as Fill_Font_List left it, and with several equal entries the last one wins.
    for (int i = 0; i < List_font[font_names].ListCount(); ++i)
        if (List_font[font_names].List(i) == Cweta_.List(font_name_item))
            List_font[font_names].SetListIndex(i);

    // The sample's size comes from item 2 read as a real number, so a size missing from the 8 to
    // 14 list still shows in the sample.
    Text_Cv[sample].SetFontSize(real_item(Cweta_, font_size_item));
    // Matching is on the exact text: a record size "12" selects the entry "12", while "12.0" or
    // "16" selects nothing.
    for (int i = 0; i < List_font[font_sizes].ListCount(); ++i)
        if (List_font[font_sizes].List(i) == Cweta_.List(font_size_item))
            List_font[font_sizes].SetListIndex(i);

    // Opredeli_cwqt rewrites the component items from the whole colours, so it must run before the
    // sliders read items 4 to 6, form_colour's red, green and blue.
    Opredeli_cwqt();
    for (int k = 0; k < Slider1.size(); ++k)
        Slider1[k].SetValue(whole_item(Cweta_, component_item(form_colour, k)));
}

void Cwiat::Fill_Font_List()
{
    // Names are added in the order the screen gives them. The selection then goes to the entry
    // equal to the dialog's current font name, the last such entry if there are several.
    tk::ListBox& names = List_font[font_names];
    names.Clear();
    // The names are moved out of the returned list, which lives until the loop ends.
    for (std::string& name : application().screen().font_names())
        names.AddItem(std::move(name));
    for (int j = 0; j < names.ListCount(); ++j)
        if (names.List(j) == Font().name)
            names.SetListIndex(j);
}

// ---------------------------------------------------------------- colours

void Cwiat::cwetowe_RGB(const std::int32_t& colour)
{
    // Blue_Part is a byte, so it holds the blue part narrowed to 8 bits, while the other two parts
    // stay 32-bit.
    Red_Part = tk::red_of(colour);
    Green_Part = tk::green_of(colour);
    Blue_Part = static_cast<std::uint8_t>(tk::blue_of(colour));
}

void Cwiat::Compose_Mixed_Color()
{
    // Only the sliders count here; the record's whole-colour item is not read, so Mixed_Color
    // follows the sliders before anything is written back.
    Mixed_Color = tk::rgb(Slider1[red].Value(), Slider1[green].Value(), Slider1[blue].Value());
}

void Cwiat::Opredeli_cwqt()
{
    // picColor and the first swatch both start with the form colour. Otdelni_Update later paints
    // the strip with Mixed_Color instead.
    const tk::Colour form = whole_item(Cweta_, colour_item(form_colour));
    picColor.SetBackColor(form);
    Option1[form_colour].SetBackColor(form);

    const tk::Colour field = whole_item(Cweta_, colour_item(text_background));
    Text_Cv[sample].SetBackColor(field);
    Option1[text_background].SetBackColor(field);

    const tk::Colour text = whole_item(Cweta_, colour_item(text_colour));
    Text_Cv[sample].SetForeColor(text);
    Option1[text_colour].SetBackColor(text);

    // The button colour gets only a swatch, and its option is hidden, so nothing else previews it.
    Option1[button_colour].SetBackColor(whole_item(Cweta_, colour_item(button_colour)));

    // The whole colour at item 4s + 3 is the source, and the three items after it are overwritten
    // from it. For slot 1 in the shipped record, items 8 to 10 are rewritten from the value at
    // item 7, whatever they held.
    for (int slot = 0; slot < colour_slots; ++slot) {
        const std::int32_t colour = whole_item(Cweta_, colour_item(slot));
        cwetowe_RGB(colour);
        Cweta_.SetList(component_item(slot, red), tk::text_from_number(Red_Part));
        Cweta_.SetList(component_item(slot, green), tk::text_from_number(Green_Part));
        Cweta_.SetList(component_item(slot, blue), tk::text_from_number(Blue_Part));
    }
}

void Cwiat::Otdelni_Update()
{
    // Each value label mirrors the slider with the same index.
    for (int k = 0; k < Label_ST.size(); ++k)
        Label_ST[k].SetCaption(tk::text_from_number(Slider1[k].Value()));

    // Only the slot being edited gets a preview. A slot number with no case changes only the strip
    // and the colour line.
    switch (Color_Slot) {
    case form_colour:
        // For the form colour, the dialog's own background takes the colour, not picColor alone.
        SetBackColor(Mixed_Color);
        Option1[form_colour].SetBackColor(Mixed_Color);
        break;
    case text_background:
        Text_Cv[sample].SetBackColor(Mixed_Color);
        Option1[text_background].SetBackColor(Mixed_Color);
        break;
    case text_colour:
        Text_Cv[sample].SetForeColor(Mixed_Color);
        Option1[text_colour].SetBackColor(Mixed_Color);
        break;
    case button_colour:
        Option1[button_colour].SetBackColor(Mixed_Color);
        break;
    default:
        break;
    }
    picColor.SetBackColor(Mixed_Color);
    Label_Cv[colour_line_label].SetCaption(colour_line(Mixed_Color));
}

// ---------------------------------------------------------------- handlers

void Cwiat::Option1_Click(std::int16_t Index)
{
    // An index outside the option array is ignored.
    if (Index < 0 || Index >= Option1.size())
        return;
    Color_Slot = static_cast<std::uint8_t>(Index);
    // The sliders load the chosen slot's component items; for Index 2 (text_colour) these are
    // items 12, 13 and 14.
    for (int k = 0; k < Slider1.size(); ++k)
        Slider1[k].SetValue(whole_item(Cweta_, component_item(Index, k)));
    // The mix is rebuilt from the sliders just set, so it reflects the component items rather than
    // the slot's whole-colour item.
    Compose_Mixed_Color();
    Otdelni_Update();
}

void Cwiat::Slider1_Scroll(std::int16_t Index)
{
    if (Index < 0 || Index >= Slider1.size())
        return;
    // The moved component is written first, then the recomposed whole colour, both as decimal
    // text. Editing text_background's blue (slot 1, Index 2) writes item 10 and then item 7.
    Cweta_.SetList(component_item(Color_Slot, Index), tk::text_from_number(Slider1[Index].Value()));
    Compose_Mixed_Color();
    Cweta_.SetList(colour_item(Color_Slot), tk::text_from_number(Mixed_Color));
    Otdelni_Update();
}

void Cwiat::List_font_Click(std::int16_t Index)
{
    if (Index < 0 || Index >= List_font.size())
        return;
    const tk::ListBox& list = List_font[Index];
    const int selected = list.ListIndex();
    // A click with no selected entry (-1) does nothing.
    if (selected == -1)
        return;
    // Name and size both go into the sample and into the record; nothing reaches the main window
    // until "Запис" applies the record.
    if (Index == font_names) {
        const std::string name = list.List(selected);
        Text_Cv[sample].SetFontName(name);
        Cweta_.SetList(font_name_item, name);
    } else {
        Text_Cv[sample].SetFontSize(tk::number_from_text(list.List(selected)));
        // The record keeps the size the sample actually took, rounded half to even into 16 bits,
        // not the text that was clicked. A taken size of 9.75 would be stored as "10".
        const std::int16_t taken = tk::round_half_even_16(Text_Cv[sample].FontSizeTaken());
        Cweta_.SetList(font_size_item, tk::text_from_number(taken));
    }
}

void Cwiat::mnu_zapis_Click()
{
    // The record already holds every edit, because the handlers write into Cweta_ directly. Here
    // the record is applied to the main window through look_ before the dialog closes.
    apply_record(Cweta_, look_);
    Close();
}

void Cwiat::mnu_Otkaz_Click()
{
    // Cancel only closes. Edits already written into the shared record stay there, although they
    // are not applied to the main window here.
    Close();
}

} // namespace appearance
