// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: appearance (src/appearance): the record and the colour and font dialog.
//
// The colour and font dialog Cwiat: the learner picks one colour slot of the
// appearance record with an option button, mixes it from red, green and blue
// with three sliders and picks a font size. Every change goes into the record
// at once and shows in the dialog; "Запис" applies the record to the main
// window and closes, "Отказ" only closes.
#pragma once

#include "appearance/apply.h"
#include "toolkit/window.h"

#include <cstdint>
#include <string>

namespace appearance {

// The caption of the colour line for a colour: decimal, then hexadecimal with
// blue in the highest digits.
std::string colour_line(std::int32_t colour);

class Cwiat : public tk::Window {
public:
    // record: the main window's Cweta(0); look: what "Запис" changes.
    Cwiat(tk::Application& application, tk::ListBox& record, MainWindowLook look);

    // The slots of the control arrays, by what they hold.
    // Option1: one option a colour slot of the record, by the slot's name
    // (form_colour ... button_colour of record.h).
    // Slider1 and Label_ST: the colour components.
    static constexpr int red = 0;
    static constexpr int green = 1;
    static constexpr int blue = 2;
    // Label_Cv: the component letters, the colour line, the size caption and
    // the colour slots' names (one a slot, in the slots' order).
    static constexpr int component_letters = 0; // Ч З С: red + component
    static constexpr int colour_line_label = 3;
    static constexpr int size_caption = 4;
    static constexpr int slot_names = 5; // slot_names + form_colour ... + button_colour
    // List_font.
    static constexpr int font_names = 0; // hidden, sorted
    static constexpr int font_sizes = 1;
    // Text_Cv.
    static constexpr int sample = 0;

    tk::PictureBox picColor; // the mixed colour
    tk::ControlArray<tk::Label> Label_Cv;
    tk::ControlArray<tk::Slider> Slider1; // red, green, blue
    tk::ControlArray<tk::Label> Label_ST; // the sliders' values
    tk::ControlArray<tk::OptionButton> Option1; // slot choice and swatch; button_colour's hidden
    tk::ControlArray<tk::ListBox> List_font; // font names (hidden, sorted), font sizes
    tk::ControlArray<tk::TextBox> Text_Cv; // the sample

    // Types as designed: the slot and the blue part are unsigned bytes, the
    // others signed 32-bit.
    std::uint8_t Color_Slot = 0;
    std::int32_t Mixed_Color = 0;
    std::int32_t Red_Part = 0;
    std::int32_t Green_Part = 0;
    std::uint8_t Blue_Part = 0;

    // Splits a colour into Red_Part, Green_Part and Blue_Part.
    void cwetowe_RGB(const std::int32_t& colour);
    // Paints the strip, the sample and the swatches from the record and
    // recomputes the component items of every slot.
    void Opredeli_cwqt();
    // Refreshes the value labels, the edited slot's preview and swatch, the
    // strip and the colour line from the sliders and Mixed_Color.
    void Otdelni_Update();

    // Event handlers.
    void Option1_Click(std::int16_t Index);
    void Slider1_Scroll(std::int16_t Index);
    void List_font_Click(std::int16_t Index);
    void mnu_zapis_Click();
    void mnu_Otkaz_Click();

    // The close box acts as "Отказ".
    void close_requested() override { mnu_Otkaz_Click(); }

protected:
    void Form_Load() override;

private:
    void Fill_Font_List();
    void Compose_Mixed_Color();

    tk::ListBox& Cweta_;
    MainWindowLook look_;
};

} // namespace appearance
