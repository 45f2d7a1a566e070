// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The appearance record and the colour and font dialog, driven headless the
// way the learner drives them: "Color" in the main window, option choices,
// slider moves, a size pick, "Запис" and "Отказ".
#include "appearance/cwiat.h"
#include "appearance/record.h"
#include "content/package.h"
#include "named_rows.h"
#include "run/zol.h"
#include "support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using appearance::button_colour;
using appearance::colour_item;
using appearance::component_item;
using appearance::Cwiat;
using appearance::font_name_item;
using appearance::font_size_item;
using appearance::form_colour;
using appearance::text_background;
using appearance::text_colour;
using run::ZOL;

using Session = zt::Session;

// Reads the three slider positions in red, green, blue order, so a test can compare them with a
// {red, green, blue} list in one check.
std::vector<int> sliders(const Cwiat& dialog)
{
    return { dialog.Slider1[Cwiat::red].Value(), dialog.Slider1[Cwiat::green].Value(),
        dialog.Slider1[Cwiat::blue].Value() };
}

// Reads the captions of the three value labels in red, green, blue order. Right after opening they
// still read "R", "G", "B", and a slider move or slot choice replaces them with numbers.
std::vector<std::string> value_labels(const Cwiat& dialog)
{
    return { dialog.Label_ST[Cwiat::red].Caption(), dialog.Label_ST[Cwiat::green].Caption(),
        dialog.Label_ST[Cwiat::blue].Caption() };
}

// ---------------------------------------------------------------- colour arithmetic

struct ColourCase {
    // Names the row; the instantiation below passes zt::ByMeaning() so each case is reported under
    // this text.
    const char* meaning;
    // Packs red into the lowest byte, green into the next and blue into the third. For example,
    // 16711680 is 0xFF0000 and splits into 0, 0, 255.
    std::int32_t colour;
    int red, green, blue;
    // Expected colour line: the decimal value, then "/H" and the hex value without leading zeros.
    // For example, 255 gives "= 255 /HFF".
    const char* line;
};
ZT_ROW_PRINTS_ITS_MEANING(ColourCase)

class ColourArithmetic : public testing::TestWithParam<ColourCase> { };

// Checks both directions. cwetowe_RGB splits a colour into Red_Part, Green_Part and Blue_Part, and
// moving the sliders to those parts composes Mixed_Color back to the same value. The dialog's
// caption and appearance::colour_line must both produce the row's line.
TEST_P(ColourArithmetic, SplitsComposesAndWritesTheColourLine)
{
    const ColourCase& c = GetParam();
    Session run;
    Cwiat& dialog = run.choose_color();
    dialog.cwetowe_RGB(c.colour);
    EXPECT_EQ(dialog.Red_Part, c.red);
    EXPECT_EQ(dialog.Green_Part, c.green);
    EXPECT_EQ(dialog.Blue_Part, c.blue);

    // Mixing the same components with the sliders gives the colour back.
    run.move_slider(Cwiat::red, c.red);
    run.move_slider(Cwiat::green, c.green);
    run.move_slider(Cwiat::blue, c.blue);
    EXPECT_EQ(dialog.Mixed_Color, c.colour);
    EXPECT_EQ(dialog.Label_Cv[Cwiat::colour_line_label].Caption(), c.line);
    EXPECT_EQ(appearance::colour_line(c.colour), c.line);
}

// Each row is chosen so a swapped or shifted channel would fail. Grey 8421504 is 0x808080, giving
// 128 in every channel. Magenta 16711935 is 0xFF00FF, giving red and blue 255 with green 0.
INSTANTIATE_TEST_SUITE_P(Table, ColourArithmetic,
    testing::Values(ColourCase { "black", 0, 0, 0, 0, "Цвят в 10/16-тичен код = 0 /H0" },
        ColourCase { "pure_red", 255, 255, 0, 0, "Цвят в 10/16-тичен код = 255 /HFF" },
        ColourCase { "grey", 8421504, 128, 128, 128, "Цвят в 10/16-тичен код = 8421504 /H808080" },
        ColourCase { "pure_blue_shows_blue_highest", 16711680, 0, 0, 255,
            "Цвят в 10/16-тичен код = 16711680 /HFF0000" },
        ColourCase { "white", 16777215, 255, 255, 255, "Цвят в 10/16-тичен код = 16777215 /HFFFFFF" },
        ColourCase { "magenta", 16711935, 255, 0, 255, "Цвят в 10/16-тичен код = 16711935 /HFF00FF" }),
    zt::ByMeaning());

// 0x7F123456 splits bytewise from the low end: red 0x56, green 0x34, blue 0x12. The top byte 0x7F
// goes to no channel.
TEST(ColourArithmeticHighByte, SplittingIgnoresTheHighestByte)
{
    Session run;
    Cwiat& dialog = run.choose_color();
    const std::int32_t colour = 0x7F123456;
    dialog.cwetowe_RGB(colour);
    EXPECT_EQ(colour, 0x7F123456); // left unchanged
    EXPECT_EQ(dialog.Red_Part, 0x56);
    EXPECT_EQ(dialog.Green_Part, 0x34);
    EXPECT_EQ(dialog.Blue_Part, 0x12);
}

// ---------------------------------------------------------------- opening

TEST(ColourDialog, FirstOpeningLoadsTheShippedRecord)
{
    Session run;
    std::vector<std::string> expected = appearance::shipped_record();
    expected[8] = expected[9] = expected[10] = "255"; // slot 1 split from its white

    Cwiat& dialog = run.choose_color();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Caption(), "Формиране на цвят/избор на шрифт");
    // Opening the dialog writes slot 1's three components into the record, so only items 8 to 10
    // differ from the shipped record.
    EXPECT_EQ(run.whole_record(), expected);

    // Slot 0, the form colour, starts as 128, which splits into red 128, green 0, blue 0.
    EXPECT_EQ(sliders(dialog), (std::vector<int> { 128, 0, 0 }));
    EXPECT_TRUE(dialog.Option1[form_colour].Value());
    EXPECT_EQ(dialog.Color_Slot, 0);
    // picColor and each option's background show the colour of a slot. Here that is form 128, text
    // background white 16777215, text colour 8 and button colour 192.
    EXPECT_EQ(dialog.picColor.BackColor(), 128);
    EXPECT_EQ(dialog.Option1[form_colour].BackColor(), 128);
    EXPECT_EQ(dialog.Option1[text_background].BackColor(), 16777215);
    EXPECT_EQ(dialog.Option1[text_colour].BackColor(), 8);
    EXPECT_EQ(dialog.Option1[button_colour].BackColor(), 192);
    EXPECT_EQ(dialog.BackColor(), 8421504); // grey until a slot-0 move

    const tk::TextBox& sample = dialog.Text_Cv[Cwiat::sample];
    EXPECT_EQ(sample.Text(), "Шрифт");
    EXPECT_EQ(sample.BackColor(), 16777215);
    EXPECT_EQ(sample.ForeColor(), 8);
    EXPECT_EQ(sample.Font().name, "Times New Roman");
    EXPECT_DOUBLE_EQ(sample.Font().size, 12.0);

    // Nothing has run the display refresh yet.
    EXPECT_EQ(value_labels(dialog), (std::vector<std::string> { "R", "G", "B" }));
    // The colour line label keeps its design caption until a refresh writes the decimal and hex
    // line.
    EXPECT_EQ(dialog.Label_Cv[Cwiat::colour_line_label].Caption(), "Цвят");

    // The hidden font list holds the machine's fonts in order, with the
    // record's font selected; the size list offers 8 to 14 with 12 selected.
    const tk::ListBox& names = dialog.List_font[Cwiat::font_names];
    EXPECT_FALSE(names.Visible());
    // The default session's screen has four fonts, Arial first and Verdana last. ListIndex must
    // land on the record's font, not on the first entry.
    ASSERT_EQ(names.ListCount(), 4);
    EXPECT_EQ(names.List(0), "Arial");
    EXPECT_EQ(names.List(3), "Verdana");
    EXPECT_EQ(names.List(names.ListIndex()), "Times New Roman");
    const tk::ListBox& sizes = dialog.List_font[Cwiat::font_sizes];
    // Sizes 8 to 14 make seven entries, and the selected one matches the record's size of 12.
    ASSERT_EQ(sizes.ListCount(), 7);
    EXPECT_EQ(sizes.List(0), "8");
    EXPECT_EQ(sizes.List(6), "14");
    EXPECT_EQ(sizes.List(sizes.ListIndex()), "12");

    // The button colour slot is kept in the record, but its option and its name label (slot_names
    // offset by the slot) stay hidden.
    EXPECT_FALSE(dialog.Option1[button_colour].Visible());
    EXPECT_FALSE(dialog.Label_Cv[Cwiat::slot_names + button_colour].Visible());

    // The main window keeps its design look while the dialog is open.
    EXPECT_EQ(run.zol().BackColor(), 32768);
}

// Keeps only controls with a non-negative tab_index and sorts the (tab index, name) pairs. The
// resulting name order is the keyboard order. Controls outside the tab order, such as the font
// name list, are skipped.
TEST(ColourDialog, KeyboardVisitsTheControlsInTheDesignedOrder)
{
    Session run;
    Cwiat& dialog = run.choose_color();
    std::vector<std::pair<int, std::string>> order;
    for (const tk::Control* control : dialog.controls())
        if (control->tab_index() >= 0)
            order.emplace_back(control->tab_index(), control->display_name());
    std::sort(order.begin(), order.end());
    std::vector<std::string> names;
    for (const auto& [position, name] : order)
        names.push_back(name);
    EXPECT_EQ(names,
        (std::vector<std::string> { "picColor", "Slider1(0)", "Slider1(1)", "Slider1(2)", "List_font(1)",
            "Text_Cv(0)", "Option1(0)", "Option1(1)", "Option1(2)" }));
}

// ---------------------------------------------------------------- editing

TEST(ColourDialog, ChoosingTextBackgroundLoadsItIntoTheSliders)
{
    Session run;
    Cwiat& dialog = run.choose_color();
    const std::vector<std::string> before = run.whole_record();

    // Choosing a slot sets Color_Slot, switches the option buttons and loads that slot's colour
    // into the sliders. For white 16777215, that is 255 in every channel.
    run.pick_slot(text_background);
    EXPECT_EQ(dialog.Color_Slot, 1);
    EXPECT_TRUE(dialog.Option1[text_background].Value());
    EXPECT_FALSE(dialog.Option1[form_colour].Value());
    EXPECT_EQ(sliders(dialog), (std::vector<int> { 255, 255, 255 }));
    EXPECT_EQ(value_labels(dialog), (std::vector<std::string> { "255", "255", "255" }));
    EXPECT_EQ(
        dialog.Label_Cv[Cwiat::colour_line_label].Caption(), "Цвят в 10/16-тичен код = 16777215 /HFFFFFF");
    EXPECT_EQ(dialog.Text_Cv[Cwiat::sample].BackColor(), 16777215);
    EXPECT_EQ(dialog.picColor.BackColor(), 16777215);
    EXPECT_EQ(run.whole_record(), before); // choosing writes nothing
}

// The shipped slots all have green equal to blue; a pure blue tells the
// channels apart when a slot is loaded back into the sliders.
TEST(ColourDialog, ChoosingASlotAgainLoadsEachChannelIntoItsOwnSlider)
{
    Session run;
    Cwiat& dialog = run.choose_color();
    run.move_slider(Cwiat::red, 0);
    run.move_slider(Cwiat::blue, 255);
    ASSERT_EQ(run.record_item(colour_item(form_colour)), "16711680"); // pure blue
    run.pick_slot(text_background);
    run.pick_slot(form_colour);
    EXPECT_EQ(sliders(dialog), (std::vector<int> { 0, 0, 255 }));
    run.move_slider(Cwiat::red, 10);
    // From pure blue 16711680, red 10 adds 10 to the lowest byte, giving 16711690. The green and
    // blue components stay in their own record items.
    EXPECT_EQ(run.record_item(colour_item(form_colour)), "16711690");
    EXPECT_EQ(run.record_item(component_item(form_colour, Cwiat::red)), "10");
    EXPECT_EQ(run.record_item(component_item(form_colour, Cwiat::green)), "0");
    EXPECT_EQ(run.record_item(component_item(form_colour, Cwiat::blue)), "255");
}

TEST(ColourDialog, MovingRedOnTheFormColour)
{
    Session run;
    Cwiat& dialog = run.choose_color();
    // Red 0 turns the form colour 128 into 0. The dialog's own background follows, because slot 0
    // is the slot being edited.
    run.move_slider(Cwiat::red, 0);
    EXPECT_EQ(run.record_item(component_item(form_colour, Cwiat::red)), "0");
    EXPECT_EQ(run.record_item(colour_item(form_colour)), "0");
    EXPECT_EQ(dialog.BackColor(), 0);
    EXPECT_EQ(dialog.picColor.BackColor(), 0);
    EXPECT_EQ(dialog.Option1[form_colour].BackColor(), 0);
    EXPECT_EQ(value_labels(dialog), (std::vector<std::string> { "0", "0", "0" }));
    EXPECT_EQ(dialog.Label_Cv[Cwiat::colour_line_label].Caption(), "Цвят в 10/16-тичен код = 0 /H0");
    // Other slots and the sample stay as they were.
    EXPECT_EQ(run.record_item(colour_item(text_background)), "16777215");
    EXPECT_EQ(dialog.Text_Cv[Cwiat::sample].BackColor(), 16777215);
}

TEST(ColourDialog, MovingGreenOnTheTextBackground)
{
    Session run;
    Cwiat& dialog = run.choose_color();
    run.pick_slot(text_background);
    // White with green set to 0 gives 255 + 255 × 65536 = 16711935, which is magenta. Only the
    // text background slot and the sample's background change.
    run.move_slider(Cwiat::green, 0);
    EXPECT_EQ(run.record_item(component_item(text_background, Cwiat::green)), "0");
    EXPECT_EQ(run.record_item(colour_item(text_background)), "16711935");
    EXPECT_EQ(dialog.Text_Cv[Cwiat::sample].BackColor(), 16711935);
    EXPECT_EQ(dialog.Option1[text_background].BackColor(), 16711935);
    EXPECT_EQ(dialog.picColor.BackColor(), 16711935);
    EXPECT_EQ(dialog.BackColor(), 8421504); // the form colour is not being edited
    EXPECT_EQ(run.record_item(colour_item(form_colour)), "128");
}

TEST(ColourDialog, MovingOnTheTextColourRecoloursTheSampleText)
{
    Session run;
    Cwiat& dialog = run.choose_color();
    run.pick_slot(text_colour);
    // The text colour 8 loads as red 8, green 0, blue 0.
    EXPECT_EQ(sliders(dialog), (std::vector<int> { 8, 0, 0 }));
    // Blue 255 adds 255 × 65536 to 8, giving 16711688. This colour goes to the sample's ForeColor,
    // while its background stays white.
    run.move_slider(Cwiat::blue, 255);
    EXPECT_EQ(run.record_item(component_item(text_colour, Cwiat::blue)), "255");
    EXPECT_EQ(run.record_item(colour_item(text_colour)), "16711688");
    EXPECT_EQ(dialog.Text_Cv[Cwiat::sample].ForeColor(), 16711688);
    EXPECT_EQ(dialog.Option1[text_colour].BackColor(), 16711688);
    EXPECT_EQ(dialog.Text_Cv[Cwiat::sample].BackColor(), 16777215);
}

TEST(ColourDialog, PickingASizeWritesItAtOnce)
{
    Session run;
    Cwiat& dialog = run.choose_color();
    // The size reaches the sample and the record at once. The main window's lists keep 12 until
    // "Запис".
    run.pick_size("9");
    EXPECT_DOUBLE_EQ(dialog.Text_Cv[Cwiat::sample].Font().size, 9.0);
    EXPECT_EQ(run.record_item(font_size_item), "9");
    EXPECT_DOUBLE_EQ(run.zol().Slowo[ZOL::left].Font().size, 12.0); // not applied before "Запис"
}

TEST(ColourDialog, RecordKeepsTheSizeTheScreenRealised)
{
    // The fake screen draws each size 0.5 smaller than asked for. The record then stores the size
    // actually drawn, not the one picked.
    Session run(content::builtin_test(),
        zt::FakeScreen({ "Times New Roman" }, -0.5)); // asked 11, the screen draws 10.5
    run.choose_color();
    run.pick_size("11");
    EXPECT_EQ(run.record_item(font_size_item), "10"); // nearest whole, the half to the even neighbour
}

// ---------------------------------------------------------------- closing and reopening

TEST(ColourDialog, OtkazKeepsTheMainWindowButTheRecordRemembers)
{
    Session run;
    run.choose_color();
    run.move_slider(Cwiat::red, 0);
    run.move_slider(Cwiat::blue, 255);
    run.pick_slot(text_colour);
    // Leaving with "Отказ" after edits on two slots keeps the main window's design colours, 32768
    // and -1, yet the record keeps the form colour 16711680.
    run.otkaz();

    EXPECT_FALSE(run.dialog_open());
    EXPECT_EQ(run.zol().BackColor(), 32768);
    EXPECT_EQ(run.zol().Slowo[ZOL::left].BackColor(), -1);
    EXPECT_EQ(run.record_item(colour_item(form_colour)), "16711680");

    // Reopening starts afresh on slot 0 with the changed values.
    Cwiat& again = run.choose_color();
    EXPECT_EQ(again.Color_Slot, 0);
    EXPECT_TRUE(again.Option1[form_colour].Value());
    EXPECT_FALSE(again.Option1[text_colour].Value());
    EXPECT_EQ(sliders(again), (std::vector<int> { 0, 0, 255 }));
    EXPECT_EQ(again.picColor.BackColor(), 16711680);
    // The dialog's own background is grey again even though picColor shows the remembered blue. It
    // only follows slot 0 after a slider move there.
    EXPECT_EQ(again.BackColor(), 8421504);
    EXPECT_EQ(value_labels(again), (std::vector<std::string> { "R", "G", "B" }));

    // "Запис" after reopening applies the colour the record remembered from before "Отказ".
    run.zapis();
    EXPECT_EQ(run.zol().BackColor(), 16711680);
}

TEST(ColourDialog, CloseBoxActsAsOtkaz)
{
    Session run;
    run.choose_color();
    run.move_slider(Cwiat::green, 200);
    // Asking the dialog to close behaves like "Отказ": the main window is untouched, but green 200
    // stays in the record.
    run.dialog().close_requested();
    EXPECT_FALSE(run.dialog_open());
    EXPECT_EQ(run.zol().BackColor(), 32768);
    EXPECT_EQ(run.record_item(component_item(form_colour, Cwiat::green)), "200");
}

TEST(ColourDialog, ZapisRightAfterOpeningAppliesTheShippedLook)
{
    Session run;
    run::ZOL& zol = run.zol();
    // The fonts are captured before the dialog opens, so the checks below can prove that "Запис"
    // left them unchanged.
    const tk::Font window_font = zol.Font();
    const tk::Font label_font = zol.Ndapis.Font();
    run.choose_color();
    run.zapis();

    EXPECT_FALSE(run.dialog_open());
    EXPECT_EQ(zol.BackColor(), 128);
    // Every Slowo list takes the text background, text colour, font name and size from the record.
    for (int i = 0; i < zol.Slowo.size(); ++i) {
        EXPECT_EQ(zol.Slowo[i].BackColor(), 16777215) << i;
        EXPECT_EQ(zol.Slowo[i].ForeColor(), 8) << i;
        EXPECT_EQ(zol.Slowo[i].Font().name, "Times New Roman") << i;
        EXPECT_DOUBLE_EQ(zol.Slowo[i].Font().size, 12.0) << i;
    }
    EXPECT_EQ(zol.Prowerka[ZOL::explanation].BackColor(), 16777215);
    EXPECT_EQ(zol.Prowerka[ZOL::explanation].ForeColor(), 8);
    EXPECT_EQ(zol.Prowerka[ZOL::explanation].Font().name, "Times New Roman");
    EXPECT_DOUBLE_EQ(zol.Prowerka[ZOL::explanation].Font().size, 12.0);
    EXPECT_EQ(zol.Ndapis.BackColor(), 16777215);
    EXPECT_EQ(zol.Ndapis.ForeColor(), 8);

    // Untouched: the buttons, the verdict box, the label's and window's font.
    EXPECT_EQ(zol.Uprawl[ZOL::record].BackColor(), 33023);
    EXPECT_EQ(zol.Uprawl[ZOL::withdraw].BackColor(), 8454143);
    EXPECT_EQ(zol.Uprawl[ZOL::evaluate].BackColor(), 16761024);
    EXPECT_EQ(zol.Uprawl[ZOL::explain].BackColor(), 49152);
    EXPECT_EQ(zol.Prowerka[ZOL::verdict].BackColor(), 65280);
    EXPECT_EQ(zol.Ndapis.Font().size, label_font.size);
    EXPECT_EQ(zol.Font().name, window_font.name);
    // Nor the state of the test.
    EXPECT_EQ(zol.Slowo[ZOL::left].ListCount(), 17);
    EXPECT_EQ(zol.Slowo[ZOL::left].ListIndex(), 0);
}

TEST(ColourDialog, ZapisAppliesEditedColoursAndSize)
{
    Session run;
    run::ZOL& zol = run.zol();
    run.choose_color();
    run.pick_slot(text_background);
    run.move_slider(Cwiat::green, 0); // magenta text background
    run.pick_size("14");
    run.zapis();
    // Only the text background was edited, so the form colour is still the shipped 128.
    EXPECT_EQ(zol.BackColor(), 128);
    EXPECT_EQ(zol.Slowo[ZOL::pairs].BackColor(), 16711935);
    EXPECT_EQ(zol.Ndapis.BackColor(), 16711935);
    EXPECT_DOUBLE_EQ(zol.Prowerka[ZOL::explanation].Font().size, 14.0);
}

TEST(ColourDialog, ColorAgainOnlyBringsTheOpenDialogForward)
{
    Session run;
    Cwiat& first = run.choose_color();
    run.pick_slot(text_colour);
    run.move_slider(Cwiat::red, 40);
    // A second "Color" returns the same dialog object. The chosen slot, slider positions and value
    // labels stay as they were and are not reset to slot 0.
    Cwiat& second = run.choose_color();
    EXPECT_EQ(&second, &first);
    EXPECT_TRUE(second.Visible());
    EXPECT_EQ(second.Color_Slot, 2);
    EXPECT_EQ(sliders(second), (std::vector<int> { 40, 0, 0 }));
    EXPECT_EQ(value_labels(second), (std::vector<std::string> { "40", "0", "0" }));
    EXPECT_EQ(run.record_item(component_item(text_colour, Cwiat::red)), "40");
}

TEST(ColourDialog, ExitClosesTheDialogWithEverythingElse)
{
    Session run;
    run.choose_color();
    // Exit ends the application, and the open dialog closes along with the main window.
    ASSERT_TRUE(learner::choose_exit(run.zol()));
    EXPECT_TRUE(run.application().ended());
    EXPECT_FALSE(run.dialog_open());
    EXPECT_TRUE(run.zol().closed());
}

TEST(ColourDialog, MachineWithoutTheRecordsFont)
{
    // This screen lacks Times New Roman. The font list has two entries and no selection (ListIndex
    // -1), while the sample and the record keep the design font's name.
    Session run(content::builtin_test(), zt::FakeScreen({ "DejaVu Serif", "Arial" }));
    Cwiat& dialog = run.choose_color();
    EXPECT_EQ(dialog.List_font[Cwiat::font_names].ListCount(), 2);
    EXPECT_EQ(dialog.List_font[Cwiat::font_names].ListIndex(), -1);
    EXPECT_EQ(dialog.Text_Cv[Cwiat::sample].Font().name,
        "Times New Roman"); // the design font, substituted on screen
    EXPECT_EQ(run.record_item(font_name_item), "Times New Roman");
    run.zapis();
    EXPECT_EQ(run.zol().Slowo[ZOL::right].Font().name, "Times New Roman"); // applied all the same
}

TEST(ColourDialog, RecordsFontIsSelectedAndShownInTheSample)
{
    Session run(content::builtin_test(), zt::FakeScreen({ "DejaVu Serif", "Arial" }));
    // Item 1 of the record is the one font_name_item reads below. Setting it to "Arial" before
    // opening makes the dialog select Arial and use it for its own font and the sample.
    tk::ListBox& record = run.zol().Cweta[ZOL::appearance_record];
    record.SetList(1, "Arial");
    Cwiat& dialog = run.choose_color();
    EXPECT_EQ(
        dialog.List_font[Cwiat::font_names].List(dialog.List_font[Cwiat::font_names].ListIndex()), "Arial");
    EXPECT_EQ(dialog.Font().name, "Arial");
    EXPECT_EQ(dialog.Text_Cv[Cwiat::sample].Font().name, "Arial");
    EXPECT_EQ(run.record_item(font_name_item), "Arial");
    // Writing item 1 replaces an entry rather than adding one, so the record stays at its design
    // length of 19.
    EXPECT_EQ(record.ListCount(), 19); // the record's length, as the design has it
}

} // namespace
