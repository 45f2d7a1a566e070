// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: appearance (src/appearance): the record and the colour and font dialog.
//
// The colour and font dialog's design: its controls, where they stand, what
// they look like and say, and which handler each raises. The handlers are in
// cwiat.cpp.

#include "appearance/cwiat.h"
#include "appearance/icon.h"
#include "toolkit/design.h"

#include <iterator>
#include <memory>
#include <string>

namespace appearance {

namespace {

    // The window's grey background and the foreground colours of the red, green and blue rows.
    constexpr tk::Colour grey = tk::rgb(128, 128, 128);
    constexpr tk::Colour red_text = tk::rgb(192, 0, 0);
    constexpr tk::Colour green_text = tk::rgb(0, 192, 0);
    constexpr tk::Colour blue_text = tk::rgb(0, 0, 192);
    // The point size of every label, and of the size list as well.
    constexpr double label_points = 9.75;

    // The client size is given in twips. The frame sizes come from the toolkit's bordered-frame
    // constants, and the border is fixed.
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

    // Gives labels and the size list the same face as the window but at label_points instead of
    // 12.
    void use_label_font(tk::Control& control)
    {
        control.SetFont(tk::Font { "Times New Roman", label_points, false });
    }

    // The designs of the controls, in twips, slot by slot.
    struct LabelDesign {
        tk::Rect at;
        const char* caption;
        tk::ControlDesign look;
    };
    // This order fixes the Label_Cv indexes that the header names. Indexes 0 to 2 are the letters,
    // 3 the colour line, 4 the size caption and 5 to 8 the slot names, so slot_names +
    // button_colour, index 8, is the hidden one. Rows sit at tops 1560, 2040, 2520 and 3000, the
    // same tops as the sliders and options.
    const LabelDesign label_designs[] = {
        { { 120, 1560, 320, 315 }, "Ч", { .fore = red_text } },
        { { 120, 2040, 320, 315 }, "З", { .fore = green_text } },
        { { 120, 2520, 320, 315 }, "С", { .fore = blue_text } },
        { { 795, 1150, 4020, 255 }, "Цвят",
            { .tooltip = "Показва цифровата стойност на формирания цвят в 16-ична бройна система " } },
        { { 3860, 3450, 1490, 285 }, "Размер  шрифт",
            { .tooltip = "Показва размера на буквите във формирания текст " } },
        { { 4200, 1560, 1155, 285 }, "Цвят форма",
            { .tooltip = "За настройване цвета на фона на формата " } },
        { { 4200, 2040, 1155, 285 }, "Фон текст",
            { .tooltip = "За настройване цвета на фона в текстовите полета " } },
        { { 4200, 2520, 1155, 285 }, "Цвят текст",
            { .tooltip = " За настройване цвета на текста в текстовите полета " } },
        { { 4200, 3000, 1155, 285 }, "Цвят бутон",
            { .tooltip = " За настройване цвета на фона на бутоните ", .visible = false } },
    };

    // One row per colour component: its slider, and the label of its value.
    struct ComponentDesign {
        // One top serves both the slider and its value label, so the parts of a row line up.
        int top;
        tk::ControlDesign slider;
        const char* value_caption;
        tk::ControlDesign value;
    };
    // Red, green and blue in this order give Slider1 and Label_ST the indexes red, green and blue,
    // and the tab order 1 to 3 follows them.
    const ComponentDesign component_designs[] = {
        { 1560,
            { .tooltip = "Промяна на стойн остта на червената съставка ",
                .name = "Червено",
                .description = "Стойността на червената съставка на цвета, от 0 до 255.",
                .tab = 1 },
            "R", { .tooltip = "Цифрова стойност на червения цвят в обхвата [0 - 255] ", .fore = red_text } },
        { 2040,
            { .tooltip = "Промяна на стойн остта на зелената съставка ",
                .name = "Зелено",
                .description = "Стойността на зелената съставка на цвета, от 0 до 255.",
                .tab = 2 },
            "G", { .tooltip = "Цифрова стойност на зеления цвят в обхвата [0 - 255] ", .fore = green_text } },
        { 2520,
            { .tooltip = "Промяна на стойн остта на синята съставка ",
                .name = "Синьо",
                .description = "Стойността на синята съставка на цвета, от 0 до 255.",
                .tab = 3 },
            "B", { .tooltip = "Цифрова стойност на синия цвят в обхвата [0 - 255] ", .fore = blue_text } },
    };

    // One option a colour slot of the record, in the slots' order.
    struct OptionDesign {
        int top;
        tk::ControlDesign look;
    };
    // Option1_Click takes option index i as record slot i, so these entries must follow
    // form_colour through button_colour.
    const OptionDesign option_designs[] = {
        { 1560, { .tooltip = " За настройване цвета на фона на формата ", .name = "Цвят форма", .tab = 6 } },
        { 2040,
            { .tooltip = " За настройване цвета на фона в текстовите полета ",
                .name = "Фон текст",
                .tab = 7 } },
        { 2520,
            { .tooltip = " За настройване цвета на текста в текстовите полета ",
                .name = "Цвят текст",
                .tab = 8 } },
        // The button colour is never edited.
        { 3000,
            { .tooltip = " За настройване цвета на фона на бутоните ",
                .name = "Цвят бутон",
                .visible = false } },
    };

    struct FontListDesign {
        tk::Rect at;
        bool sorted;
        tk::ControlDesign look;
    };
    // Only the names list is sorted. The sizes list keeps the order in which items are added, 8 up
    // to 14.
    const FontListDesign font_list_designs[] = {
        // Filled and selected by the dialog itself, never shown.
        { { 600, 2900, 2655, 1200 }, true,
            { .tooltip = " Определя избрания шрифт ", .name = "Шрифт", .visible = false } },
        { { 3840, 3840, 855, 735 }, false,
            { .tooltip = " Определя размера на буквите ", .name = "Размер шрифт", .tab = 4 } },
    };
    // Seven sizes are offered; a record size outside them selects no entry when the dialog loads.
    constexpr int smallest_size = 8; // the sizes offered, in points
    constexpr int largest_size = 14;

    // Each factory builds the control for one array index from its table row. The lambdas given to
    // the control arrays in the constructor call these factories.
    auto label(Cwiat& w, int i)
    {
        const LabelDesign& d = label_designs[i];
        auto label = std::make_unique<tk::Label>(w, "Label_Cv", i, d.at, d.caption, true);
        tk::apply_design(*label, d.look);
        use_label_font(*label);
        return label;
    }

    auto slider(Cwiat& w, int i)
    {
        const ComponentDesign& d = component_designs[i];
        // The range is 0 to 255, one byte per component. The slider spans x 440 to 3440, where its
        // value label begins.
        auto slider
            = std::make_unique<tk::Slider>(w, "Slider1", i, tk::Rect { 440, d.top, 3000, 315 }, 0, 255);
        tk::apply_design(*slider, d.slider);
        // The handler gets the slider's own index. The dialog is captured by reference; the slider
        // is kept in one of the dialog's own arrays.
        slider->on_scroll = [&w, i] { w.Slider1_Scroll(static_cast<std::int16_t>(i)); };
        return slider;
    }

    auto slider_value(Cwiat& w, int i)
    {
        const ComponentDesign& d = component_designs[i];
        // The value label is 315 twips square, at the right end of the slider's row.
        auto label = std::make_unique<tk::Label>(
            w, "Label_ST", i, tk::Rect { 3440, d.top, 315, 315 }, d.value_caption, true);
        tk::apply_design(*label, d.value);
        use_label_font(*label);
        return label;
    }

    auto option(Cwiat& w, int i)
    {
        const OptionDesign& d = option_designs[i];
        // Options stand at x 3860, just left of the slot-name labels at 4200, on the same rows.
        auto option = std::make_unique<tk::OptionButton>(w, "Option1", i, tk::Rect { 3860, d.top, 345, 285 });
        tk::apply_design(*option, d.look);
        option->on_click = [&w, i] { w.Option1_Click(static_cast<std::int16_t>(i)); };
        return option;
    }

    auto font_list(Cwiat& w, int i)
    {
        const FontListDesign& d = font_list_designs[i];
        // A sorted list gets the application's collation; the unsorted sizes list gets none.
        auto list = std::make_unique<tk::ListBox>(
            w, "List_font", i, d.at, d.sorted ? &w.application().collation() : nullptr);
        tk::apply_design(*list, d.look);
        // Only the sizes list is filled here. The names list is filled by Fill_Font_List when the
        // dialog loads.
        if (i == Cwiat::font_sizes) {
            use_label_font(*list);
            for (int points = smallest_size; points <= largest_size; ++points)
                list->AddItem(tk::text_from_number(points));
        }
        list->on_click = [&w, i] { w.List_font_Click(static_cast<std::int16_t>(i)); };
        return list;
    }

    auto sample_box(Cwiat& w, int i)
    {
        // The box is read-only and centred: the sample only shows the chosen font, size and
        // colours.
        auto box = std::make_unique<tk::TextBox>(w, "Text_Cv", i, tk::Rect { 600, 4200, 2655, 405 },
            tk::TextBoxStyle { .read_only = true, .centred = true });
        box->SetText("Шрифт");
        tk::apply_design(*box,
            { .tooltip = "Полето илюстрира шрифт, размер на букви, цвят и фон на букви ",
                .name = "Образец",
                .tab = 5 });
        return box;
    }

} // namespace

// Members are built in declaration order. The array sizes come from their design tables: 9 labels,
// 3 sliders, 3 value labels, 4 options, 2 lists and 1 sample. Cweta_ and look_ are set last, so no
// factory may use them.
Cwiat::Cwiat(tk::Application& application, tk::ListBox& record, MainWindowLook look)
    : tk::Window(application, "Cwiat", window_design())
    , picColor(*this, "picColor", -1, { 240, 120, 5055, 915 })
    , Label_Cv(std::size(label_designs), [this](int i) { return label(*this, i); })
    , Slider1(std::size(component_designs), [this](int i) { return slider(*this, i); })
    , Label_ST(std::size(component_designs), [this](int i) { return slider_value(*this, i); })
    , Option1(std::size(option_designs), [this](int i) { return option(*this, i); })
    , List_font(std::size(font_list_designs), [this](int i) { return font_list(*this, i); })
    , Text_Cv(sample + 1, [this](int i) { return sample_box(*this, i); })
    , Cweta_(record)
    , look_(look)
{
    tk::apply_design(picColor, { .tooltip = "Получен изходен цвят", .name = "Получен цвят", .tab = 0 });
    // The dialog starts on form_colour, which matches the Color_Slot = 0 set in Form_Load.
    Option1[form_colour].SetValue(true);
    constexpr int first_letter = 0; // Alt and the caption's first letter reach the command
    // Ctrl+S saves and applies, and Esc cancels. Alt with the caption's first letter also reaches
    // each command.
    add_menu_command(
        "mnu_zapis", "Запис", [this] { mnu_zapis_Click(); }, first_letter, "Ctrl+S");
    add_menu_command(
        "mnu_Otkaz", "Отказ", [this] { mnu_Otkaz_Click(); }, first_letter, "Esc");
}

} // namespace appearance
