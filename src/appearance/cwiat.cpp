// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: appearance (src/appearance): the record and the colour and font dialog.

#include "appearance/cwiat.h"

#include "appearance/icon.h"

#include <iterator>
#include <memory>
#include <string>

namespace appearance {

namespace {

    constexpr tk::Colour grey = tk::rgb(128, 128, 128);
    constexpr tk::Colour red_text = tk::rgb(192, 0, 0);
    constexpr tk::Colour green_text = tk::rgb(0, 192, 0);
    constexpr tk::Colour blue_text = tk::rgb(0, 0, 192);
    constexpr double label_points = 9.75;

    tk::WindowDesign window_design()
    {
        tk::WindowDesign d;
        d.caption = "Формиране на цвят/избор на шрифт";
        d.client_width = 5535;
        d.client_height = 4710;
        d.frame_width = tk::bordered_frame_width;
        d.frame_height = tk::bordered_frame_height;
        d.back_color = grey;
        d.font = tk::Font { "Times New Roman", 12.0, false };
        d.fixed_border = true;
        d.centred = true;
        d.icon = emblem_icon();
        d.description = "Цвят и шрифт на главния прозорец. Изберете част на прозореца, смесете цвета с "
                        "плъзгачите за червено, зелено и синьо и изберете размер на шрифта. Ctrl+S: Запис, "
                        "Esc: Отказ.";
        return d;
    }

    void use_label_font(tk::Control& control)
    {
        control.SetFont(tk::Font { "Times New Roman", label_points, false });
    }

    // The designs of the controls, in twips; tab: place in the tab order, -1 none.
    struct LabelDesign {
        tk::Rect at;
        const char* caption;
        const char* tooltip;
        tk::Colour fore; // -1: the view's own
        bool visible;
    };
    const LabelDesign label_designs[] = {
        { { 120, 1560, 320, 315 }, "Ч", "", red_text, true },
        { { 120, 2040, 320, 315 }, "З", "", green_text, true },
        { { 120, 2520, 320, 315 }, "С", "", blue_text, true },
        { { 795, 1150, 4020, 255 }, "Цвят",
            "Показва цифровата стойност на формирания цвят в 16-ична бройна система ", -1, true },
        { { 3860, 3450, 1490, 285 }, "Размер  шрифт", "Показва размера на буквите във формирания текст ", -1,
            true },
        { { 4200, 1560, 1155, 285 }, "Цвят форма", "За настройване цвета на фона на формата ", -1, true },
        { { 4200, 2040, 1155, 285 }, "Фон текст", "За настройване цвета на фона в текстовите полета ", -1,
            true },
        { { 4200, 2520, 1155, 285 }, "Цвят текст", " За настройване цвета на текста в текстовите полета ", -1,
            true },
        { { 4200, 3000, 1155, 285 }, "Цвят бутон", " За настройване цвета на фона на бутоните ", -1, false },
    };

    // One row per colour component: its slider, and the label of its value.
    struct ComponentDesign {
        int top;
        const char* slider_tooltip;
        const char* name; // for a screen reader
        const char* value_caption;
        const char* value_tooltip;
        tk::Colour fore;
    };
    const ComponentDesign component_designs[] = {
        { 1560, "Промяна на стойн остта на червената съставка ", "Червено", "R",
            "Цифрова стойност на червения цвят в обхвата [0 - 255] ", red_text },
        { 2040, "Промяна на стойн остта на зелената съставка ", "Зелено", "G",
            "Цифрова стойност на зеления цвят в обхвата [0 - 255] ", green_text },
        { 2520, "Промяна на стойн остта на синята съставка ", "Синьо", "B",
            "Цифрова стойност на синия цвят в обхвата [0 - 255] ", blue_text },
    };

    struct OptionDesign {
        int top;
        const char* tooltip;
        const char* name;
        int tab;
    };
    const OptionDesign option_designs[] = {
        { 1560, " За настройване цвета на фона на формата ", "Цвят форма", 6 },
        { 2040, " За настройване цвета на фона в текстовите полета ", "Фон текст", 7 },
        { 2520, " За настройване цвета на текста в текстовите полета ", "Цвят текст", 8 },
        { 3000, " За настройване цвета на фона на бутоните ", "Цвят бутон", -1 }, // hidden: never edited
    };

} // namespace

std::string colour_line(std::int32_t colour)
{
    return "Цвят в 10/16-тичен код = " + tk::text_from_number(colour) + " /H"
        + tk::hex_text(static_cast<std::uint32_t>(colour));
}

Cwiat::Cwiat(tk::Application& application, tk::ListBox& record, MainWindowLook look)
    : tk::Window(application, "Cwiat", window_design())
    , picColor(*this, "picColor", -1, { 240, 120, 5055, 915 })
    , Label_Cv(std::size(label_designs),
          [this](int i) {
              const LabelDesign& d = label_designs[i];
              auto label = std::make_unique<tk::Label>(*this, "Label_Cv", i, d.at, d.caption, true);
              label->SetToolTipText(d.tooltip);
              if (d.fore >= 0)
                  label->SetForeColor(d.fore);
              use_label_font(*label);
              label->SetVisible(d.visible);
              return label;
          })
    , Slider1(std::size(component_designs),
          [this](int i) {
              const ComponentDesign& d = component_designs[i];
              auto slider = std::make_unique<tk::Slider>(
                  *this, "Slider1", i, tk::Rect { 440, d.top, 3000, 315 }, 0, 255);
              slider->SetToolTipText(d.slider_tooltip);
              slider->set_accessible_name(d.name);
              slider->set_tab_index(1 + i);
              slider->on_scroll = [this, i] { Slider1_Scroll(static_cast<std::int16_t>(i)); };
              return slider;
          })
    , Label_ST(std::size(component_designs),
          [this](int i) {
              const ComponentDesign& d = component_designs[i];
              auto label = std::make_unique<tk::Label>(
                  *this, "Label_ST", i, tk::Rect { 3440, d.top, 315, 315 }, d.value_caption, true);
              label->SetToolTipText(d.value_tooltip);
              label->SetForeColor(d.fore);
              use_label_font(*label);
              return label;
          })
    , Option1(std::size(option_designs),
          [this](int i) {
              const OptionDesign& d = option_designs[i];
              auto option = std::make_unique<tk::OptionButton>(
                  *this, "Option1", i, tk::Rect { 3860, d.top, 345, 285 });
              option->SetToolTipText(d.tooltip);
              option->set_accessible_name(d.name);
              option->set_tab_index(d.tab);
              option->SetVisible(d.tab >= 0);
              option->on_click = [this, i] { Option1_Click(static_cast<std::int16_t>(i)); };
              return option;
          })
    , List_font(2,
          [this](int i) {
              std::unique_ptr<tk::ListBox> list;
              if (i == 0) {
                  list = std::make_unique<tk::ListBox>(*this, "List_font", 0,
                      tk::Rect { 600, 2900, 2655, 1200 }, &this->application().collation());
                  list->SetToolTipText(" Определя избрания шрифт ");
                  list->set_accessible_name("Шрифт");
                  list->SetVisible(false); // filled and selected by the dialog itself
              } else {
                  list = std::make_unique<tk::ListBox>(
                      *this, "List_font", 1, tk::Rect { 3840, 3840, 855, 735 });
                  list->SetToolTipText(" Определя размера на буквите ");
                  list->set_accessible_name("Размер шрифт");
                  use_label_font(*list);
                  for (int points = 8; points <= 14; ++points)
                      list->AddItem(tk::text_from_number(points));
                  list->set_tab_index(4);
              }
              list->on_click = [this, i] { List_font_Click(static_cast<std::int16_t>(i)); };
              return list;
          })
    , Text_Cv(1,
          [this](int i) {
              auto box = std::make_unique<tk::TextBox>(*this, "Text_Cv", i, tk::Rect { 600, 4200, 2655, 405 },
                  tk::TextBoxStyle { .read_only = true, .centred = true });
              box->SetText("Шрифт");
              box->SetToolTipText("Полето илюстрира шрифт, размер на букви, цвят и фон на букви ");
              box->set_accessible_name("Образец");
              box->set_tab_index(5);
              return box;
          })
    , Cweta_(record)
    , look_(look)
{
    picColor.SetToolTipText("Получен изходен цвят");
    picColor.set_accessible_name("Получен цвят");
    picColor.set_tab_index(0);
    Option1[form_colour].SetValue(true);
    constexpr int first_letter = 0; // Alt and the caption's first letter reach the command
    add_menu_command(
        "mnu_zapis", "Запис", [this] { mnu_zapis_Click(); }, first_letter, "Ctrl+S");
    add_menu_command(
        "mnu_Otkaz", "Отказ", [this] { mnu_Otkaz_Click(); }, first_letter, "Esc");
}

// ---------------------------------------------------------------- opening

void Cwiat::Form_Load()
{
    Color_Slot = 0;
    Mixed_Color = 0;
    SetFontName(Cweta_.List(font_name_item));

    List_font[font_names].Clear();
    Fill_Font_List();
    for (int i = 0; i < List_font[font_names].ListCount(); ++i)
        if (List_font[font_names].List(i) == Cweta_.List(font_name_item))
            List_font[font_names].SetListIndex(i);

    Text_Cv[sample].SetFontSize(real_item(Cweta_, font_size_item));
    for (int i = 0; i < List_font[font_sizes].ListCount(); ++i)
        if (List_font[font_sizes].List(i) == Cweta_.List(font_size_item))
            List_font[font_sizes].SetListIndex(i);

    Opredeli_cwqt();
    for (int k = 0; k < Slider1.size(); ++k)
        Slider1[k].SetValue(whole_item(Cweta_, component_item(form_colour, k)));
}

void Cwiat::Fill_Font_List()
{
    tk::ListBox& names = List_font[font_names];
    names.Clear();
    for (std::string& name : application().screen().font_names())
        names.AddItem(std::move(name));
    for (int j = 0; j < names.ListCount(); ++j)
        if (names.List(j) == Font().name)
            names.SetListIndex(j);
}

// ---------------------------------------------------------------- colours

void Cwiat::cwetowe_RGB(const std::int32_t& colour)
{
    Red_Part = tk::red_of(colour);
    Green_Part = tk::green_of(colour);
    Blue_Part = static_cast<std::uint8_t>(tk::blue_of(colour));
}

void Cwiat::Compose_Mixed_Color()
{
    Mixed_Color = tk::rgb(Slider1[red].Value(), Slider1[green].Value(), Slider1[blue].Value());
}

void Cwiat::Opredeli_cwqt()
{
    const tk::Colour form = whole_item(Cweta_, colour_item(form_colour));
    picColor.SetBackColor(form);
    Option1[form_colour].SetBackColor(form);

    const tk::Colour field = whole_item(Cweta_, colour_item(text_background));
    Text_Cv[sample].SetBackColor(field);
    Option1[text_background].SetBackColor(field);

    const tk::Colour text = whole_item(Cweta_, colour_item(text_colour));
    Text_Cv[sample].SetForeColor(text);
    Option1[text_colour].SetBackColor(text);

    Option1[button_colour].SetBackColor(whole_item(Cweta_, colour_item(button_colour)));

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
    for (int k = 0; k < Label_ST.size(); ++k)
        Label_ST[k].SetCaption(tk::text_from_number(Slider1[k].Value()));

    switch (Color_Slot) {
    case form_colour:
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
    if (Index < 0 || Index >= Option1.size())
        return;
    Color_Slot = static_cast<std::uint8_t>(Index);
    for (int k = 0; k < Slider1.size(); ++k)
        Slider1[k].SetValue(whole_item(Cweta_, component_item(Index, k)));
    Compose_Mixed_Color();
    Otdelni_Update();
}

void Cwiat::Slider1_Scroll(std::int16_t Index)
{
    if (Index < 0 || Index >= Slider1.size())
        return;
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
    if (selected == -1)
        return;
    if (Index == font_names) {
        const std::string name = list.List(selected);
        Text_Cv[sample].SetFontName(name);
        Cweta_.SetList(font_name_item, name);
    } else {
        Text_Cv[sample].SetFontSize(tk::number_from_text(list.List(selected)));
        const std::int16_t taken = tk::round_half_even_16(Text_Cv[sample].FontSizeTaken());
        Cweta_.SetList(font_size_item, tk::text_from_number(taken));
    }
}

void Cwiat::mnu_zapis_Click()
{
    apply_record(Cweta_, look_);
    Close();
}

void Cwiat::mnu_Otkaz_Click()
{
    Close();
}

} // namespace appearance
