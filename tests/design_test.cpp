// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The designs of the three windows, one table each with one row per control:
// position and size, caption, tooltip, colours, font, visible, enabled and
// place in the tab order, as the learner first meets them (the main window
// after start-up, the dialog after it opened, the picture window as loaded).
#include "appearance/cwiat.h"
#include "support.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>

namespace {

// The value -1 is compared directly against BackColor() and ForeColor() in expect_row, so a row
// that gives it expects the control to report -1 rather than any concrete colour.
constexpr tk::Colour none = -1; // the view's own default
// The font most controls are expected to carry. The window tests check the same name and the size
// 12.0 separately on each window.
const tk::Font window_font { "Times New Roman", 12.0, false };
// Used by the dialog's labels and by List_font(1). Its size is compared exactly as a double, and
// 9.75 has an exact binary value, so the comparison does not depend on rounding.
const tk::Font label_font { "Times New Roman", 9.75, false };

// One expected control. expect_row compares each field against what the live control reports, one
// assertion per field, so a failure names the property that differs.
struct Row {
    // Matched against display_name() by find, and turned into the test's name by row_name.
    std::string name; // as the design names it: "Uprawl(1)"
    // Holds left, top, width and height. expect_row compares only these four members.
    tk::Rect at;
    // An empty string, as for Prowerka(1), demands an empty caption, while {} skips the caption
    // check entirely.
    std::optional<std::string> caption; // buttons, labels, text boxes; unchecked when absent
    std::string tooltip;
    tk::Colour back;
    tk::Colour fore;
    tk::Font font;
    bool visible;
    bool enabled;
    // Unlisted controls are also held to -1 by expect_the_rest_invisible.
    int tab; // -1: no place in the tab order
};

// Builds a gtest parameter name, which may hold only letters, digits and underscores. The ')' is
// dropped and '(' becomes '_', so "Uprawl(1)" gives "Uprawl_1" and "Ndapis" stays as it is.
std::string row_name(const Row& row)
{
    std::string name;
    for (const char c : row.name)
        if (c != ')')
            name += c == '(' ? '_' : c;
    return name;
}

// gtest finds this overload by argument-dependent lookup, because it sits in the same namespace as
// Row. A failing parameter is then printed as its control name rather than as raw bytes.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

// The caption of a button or label, the text of a text box; nothing of the others.
std::optional<std::string> caption_of(tk::Control& control)
{
    // A visitor with one overload per control kind. text is left empty for list boxes, pictures,
    // option buttons and sliders, so their rows must give no caption.
    struct Caption : tk::ControlVisitor {
        std::optional<std::string> text;
        void visit(tk::CommandButton& button) override { text = button.Caption(); }
        void visit(tk::Label& label) override { text = label.Caption(); }
        void visit(tk::TextBox& box) override { text = box.Text(); }
        void visit(tk::ListBox&) override { }
        void visit(tk::PictureBox&) override { }
        void visit(tk::OptionButton&) override { }
        void visit(tk::Slider&) override { }
    } caption;
    // accept calls the visit overload that matches the control's dynamic type. That call is the
    // only place text is set.
    control.accept(caption);
    return caption.text;
}

// A linear search by display name that returns the first match. It returns nullptr when no control
// has that name.
tk::Control* find(const tk::Window& window, const std::string& name)
{
    for (tk::Control* control : window.controls())
        if (control->display_name() == name)
            return control;
    return nullptr;
}

void expect_row(const tk::Window& window, const Row& row)
{
    // A missing control makes the ASSERT below return from expect_row alone. The calling test goes
    // on, so the picture window's loop still checks its remaining rows.
    tk::Control* control = find(window, row.name);
    ASSERT_NE(control, nullptr);
    const tk::Rect& at = control->geometry();
    // The four numbers are wrapped in vectors, so a wrong rectangle fails once and shows all four
    // values side by side. The streamed text labels their order.
    EXPECT_EQ((std::vector<int> { at.left, at.top, at.width, at.height }),
        (std::vector<int> { row.at.left, row.at.top, row.at.width, row.at.height }))
        << "left, top, width, height";
    if (row.caption) {
        EXPECT_EQ(caption_of(*control), row.caption);
    }
    EXPECT_EQ(control->ToolTipText(), row.tooltip);
    EXPECT_EQ(control->BackColor(), row.back) << "background";
    EXPECT_EQ(control->ForeColor(), row.fore) << "text colour";
    // Fonts are compared member by member, since the rows give only name, size and bold.
    EXPECT_EQ(control->Font().name, row.font.name);
    EXPECT_EQ(control->Font().size, row.font.size);
    EXPECT_EQ(control->Font().bold, row.font.bold);
    EXPECT_EQ(control->Visible(), row.visible) << "visible";
    EXPECT_EQ(control->Enabled(), row.enabled) << "enabled";
    EXPECT_EQ(control->tab_index(), row.tab) << "tab position";
}

// Controls that a table leaves out are the invisible working lists.
void expect_the_rest_invisible(const tk::Window& window, const std::vector<Row>& rows)
{
    // Collects the table's names so that each remaining control can be looked up in a set.
    std::set<std::string> listed;
    for (const Row& row : rows)
        listed.insert(row.name);
    // Every control whose name is not in the table must be both hidden and out of the tab order.
    // This is how the table's omissions are themselves checked.
    for (const tk::Control* control : window.controls())
        if (!listed.count(control->display_name())) {
            EXPECT_FALSE(control->Visible()) << control->display_name();
            EXPECT_EQ(control->tab_index(), -1) << control->display_name();
        }
}

// ---------------------------------------------------------------- the main window

const std::string list_tip = "Посочете елемента в релацията";

// In this table the tab places 0 to 9 each occur once, in an order that does not follow the rows,
// for example Uprawl(3) at 8 and Prowerka(1) at 6. Ndapis and Grafika(1) take no place. Uprawl(2)
// starts disabled, and Prowerka(1) and Grafika(1) start hidden.
const std::vector<Row> main_window_rows {
    { "Slowo(0)", { 1120, 480, 3135, 2055 }, {}, list_tip, none, none, window_font, true, true, 0 },
    { "Slowo(1)", { 4360, 480, 4575, 2055 }, {}, list_tip, none, none, window_font, true, true, 1 },
    { "Slowo(2)", { 840, 2640, 9375, 1485 }, {}, "Набор от вече въведени отговори", none, none, window_font,
        true, true, 2 },
    { "Uprawl(0)", { 1200, 4200, 1215, 375 }, "Избрах", "Натиснете бутон за избор", 33023, none, window_font,
        true, true, 3 },
    { "Uprawl(1)", { 4680, 4200, 1215, 375 }, "Върни", "Изтрива / възстановява направения избор", 8454143,
        none, window_font, true, true, 4 },
    { "Uprawl(2)", { 8400, 4200, 1215, 375 }, "Оцени", "Преустановява теста и формира оценка", 16761024, none,
        window_font, true, false, 5 },
    { "Uprawl(3)", { 9720, 50, 1215, 375 }, "Обясни", "Дава обяснения", 49152, none, window_font, true, true,
        8 },
    { "Ndapis", { 4440, 0, 1455, 375 }, "Оставащи:", "Извежда резултатите в края на теста", 8438015, none,
        window_font, true, true, -1 },
    { "Prowerka(0)", { 1800, 4680, 9135, 2055 }, {}, "", 14737632, none, window_font, true, true, 7 },
    { "Prowerka(1)", { 10440, 3120, 495, 495 }, "", "зелено - Вярно; червено - Грешно", 65280, none,
        window_font, false, true, 6 },
    { "Grafika(0)", { 120, 4680, 1575, 1335 }, {}, "", none, none, window_font, true, true, 9 },
    { "Grafika(1)", { 120, 5760, 1575, 1335 }, {}, "", none, none, window_font, false, true, -1 },
};

// A value-parameterised fixture, so each Row becomes its own test case.
class MainWindowDesign : public testing::TestWithParam<Row> { };

TEST_P(MainWindowDesign, Control)
{
    // A fresh session is created for every row, so each row sees the main window exactly as
    // start-up leaves it.
    zt::Session s;
    expect_row(s.zol(), GetParam());
}

// Gives test names such as Row/MainWindowDesign.Control/Uprawl_1 through row_name.
INSTANTIATE_TEST_SUITE_P(Row, MainWindowDesign, testing::ValuesIn(main_window_rows),
    [](const testing::TestParamInfo<Row>& info) { return row_name(info.param); });

TEST(MainWindowDesign, Window)
{
    zt::Session s;
    const run::ZOL& zol = s.zol();
    // The caption is built from content::publisher_address plus a fixed suffix, so the expectation
    // follows whatever that constant holds.
    EXPECT_EQ(zol.Caption(), std::string(content::publisher_address) + " ZOL по ИТ - армейки чинове");
    // The design's client width and the window's outer width are two separate values, and both are
    // pinned here.
    EXPECT_EQ(zol.design().client_width, 11865);
    EXPECT_EQ(zol.Width(), 11250) << "outer width from the test";
    EXPECT_EQ(zol.ScaleHeight(), 7005);
    EXPECT_EQ(zol.BackColor(), 32768);
    EXPECT_EQ(zol.Font().name, "Times New Roman");
    EXPECT_EQ(zol.Font().size, 12.0);
    EXPECT_TRUE(zol.design().fixed_border) << "no resizing, no minimise or maximise button";
    EXPECT_TRUE(zol.design().centred);
    EXPECT_FALSE(zol.design().tool_window);
    EXPECT_EQ(zol.design().icon.size(), 2u) << "32 and 16 pixels";
    // The ASSERT stops the test before the two index reads below, which would otherwise read past
    // a shorter menu.
    ASSERT_EQ(zol.menu().size(), 2u);
    EXPECT_EQ(zol.menu()[0].name, "Izhod");
    EXPECT_EQ(zol.menu()[0].caption, "Exit");
    EXPECT_EQ(zol.menu()[1].name, "Cwqt");
    EXPECT_EQ(zol.menu()[1].caption, "Color");
    // The remaining main-window controls, outside main_window_rows, must be hidden and have no tab
    // place.
    expect_the_rest_invisible(zol, main_window_rows);
}

// Of the text boxes only the explanation is read-only, and none is centred:
// the verdict box is an ordinary one-line box.
TEST(MainWindowDesign, TextBoxStyles)
{
    zt::Session s;
    // The explanation box is reached through Prowerka at the index run::ZOL::explanation. Only its
    // style is checked here; position and colours come from the row table.
    const tk::TextBoxStyle explanation = s.zol().Prowerka[run::ZOL::explanation].style();
    EXPECT_TRUE(explanation.multi_line && explanation.vertical_scroll_bar && explanation.read_only);
    EXPECT_FALSE(explanation.centred);
    const tk::TextBoxStyle verdict = s.zol().Prowerka[run::ZOL::verdict].style();
    // None of the four style flags may be set on the verdict box.
    EXPECT_FALSE(verdict.multi_line || verdict.vertical_scroll_bar || verdict.read_only || verdict.centred);
}

// ---------------------------------------------------------------- the colour dialog

const tk::Colour red_text = 192;
// Each of these colours is shared by the letter label and the value label on the same slider row.
const tk::Colour green_text = 49152;
const tk::Colour blue_text = 12582912;
// The leading and trailing blanks are part of the expected tooltip. The comparison is exact, so
// they must not be trimmed.
const std::string form_tip = " За настройване цвета на фона на формата ";
const std::string field_tip = " За настройване цвета на фона в текстовите полета ";
const std::string text_tip = " За настройване цвета на текста в текстовите полета ";
const std::string button_tip = " За настройване цвета на фона на бутоните ";

// The rows run top to bottom. Tab places 0 to 8 are held by picColor, the three sliders,
// List_font(1), Text_Cv(0) and Option1(0) to Option1(2), in that order, and every label has none.
// List_font(0), Option1(3) and Label_Cv(8) start hidden.
const std::vector<Row> dialog_rows {
    { "picColor", { 240, 120, 5055, 915 }, {}, "Получен изходен цвят", 128, none, window_font, true, true,
        0 },
    { "Label_Cv(3)", { 795, 1150, 4020, 255 }, "Цвят",
        "Показва цифровата стойност на формирания цвят в 16-ична бройна система ", none, none, label_font,
        true, true, -1 },
    { "Label_Cv(0)", { 120, 1560, 320, 315 }, "Ч", "", none, red_text, label_font, true, true, -1 },
    { "Slider1(0)", { 440, 1560, 3000, 315 }, {}, "Промяна на стойн остта на червената съставка ", none, none,
        window_font, true, true, 1 },
    { "Label_ST(0)", { 3440, 1560, 315, 315 }, "R", "Цифрова стойност на червения цвят в обхвата [0 - 255] ",
        none, red_text, label_font, true, true, -1 },
    { "Option1(0)", { 3860, 1560, 345, 285 }, {}, form_tip, 128, none, window_font, true, true, 6 },
    { "Label_Cv(5)", { 4200, 1560, 1155, 285 }, "Цвят форма", "За настройване цвета на фона на формата ",
        none, none, label_font, true, true, -1 },
    { "Label_Cv(1)", { 120, 2040, 320, 315 }, "З", "", none, green_text, label_font, true, true, -1 },
    { "Slider1(1)", { 440, 2040, 3000, 315 }, {}, "Промяна на стойн остта на зелената съставка ", none, none,
        window_font, true, true, 2 },
    { "Label_ST(1)", { 3440, 2040, 315, 315 }, "G", "Цифрова стойност на зеления цвят в обхвата [0 - 255] ",
        none, green_text, label_font, true, true, -1 },
    { "Option1(1)", { 3860, 2040, 345, 285 }, {}, field_tip, 16777215, none, window_font, true, true, 7 },
    { "Label_Cv(6)", { 4200, 2040, 1155, 285 }, "Фон текст",
        "За настройване цвета на фона в текстовите полета ", none, none, label_font, true, true, -1 },
    { "Label_Cv(2)", { 120, 2520, 320, 315 }, "С", "", none, blue_text, label_font, true, true, -1 },
    { "Slider1(2)", { 440, 2520, 3000, 315 }, {}, "Промяна на стойн остта на синята съставка ", none, none,
        window_font, true, true, 3 },
    { "Label_ST(2)", { 3440, 2520, 315, 315 }, "B", "Цифрова стойност на синия цвят в обхвата [0 - 255] ",
        none, blue_text, label_font, true, true, -1 },
    { "Option1(2)", { 3860, 2520, 345, 285 }, {}, text_tip, 8, none, window_font, true, true, 8 },
    { "Label_Cv(7)", { 4200, 2520, 1155, 285 }, "Цвят текст", text_tip, none, none, label_font, true, true,
        -1 },
    { "List_font(0)", { 600, 2900, 2655, 1200 }, {}, " Определя избрания шрифт ", none, none, window_font,
        false, true, -1 },
    { "Option1(3)", { 3860, 3000, 345, 285 }, {}, button_tip, 192, none, window_font, false, true, -1 },
    { "Label_Cv(8)", { 4200, 3000, 1155, 285 }, "Цвят бутон", button_tip, none, none, label_font, false, true,
        -1 },
    { "Label_Cv(4)", { 3860, 3450, 1490, 285 }, "Размер  шрифт",
        "Показва размера на буквите във формирания текст ", none, none, label_font, true, true, -1 },
    { "List_font(1)", { 3840, 3840, 855, 735 }, {}, " Определя размера на буквите ", none, none, label_font,
        true, true, 4 },
    { "Text_Cv(0)", { 600, 4200, 2655, 405 }, "Шрифт",
        "Полето илюстрира шрифт, размер на букви, цвят и фон на букви ", 16777215, 8, window_font, true, true,
        5 },
};

// Opens the dialog the way the learner does, through the main window, then returns the loaded
// dialog from the session's program. The reference is only usable while s lives.
appearance::Cwiat& open_dialog(zt::Session& s)
{
    learner::choose_colour(s.zol());
    return *s.program().colour_dialog.loaded();
}

class DialogDesign : public testing::TestWithParam<Row> { };

// Each row gets its own session and its own freshly opened dialog.
TEST_P(DialogDesign, Control)
{
    zt::Session s;
    expect_row(open_dialog(s), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Row, DialogDesign, testing::ValuesIn(dialog_rows),
    [](const testing::TestParamInfo<Row>& info) { return row_name(info.param); });

// Checks the dialog's own frame, menu and size, then checks that the controls left out of
// dialog_rows are hidden.
TEST(DialogDesign, Window)
{
    zt::Session s;
    const appearance::Cwiat& dialog = open_dialog(s);
    EXPECT_EQ(dialog.Caption(), "Формиране на цвят/избор на шрифт");
    EXPECT_EQ(dialog.ScaleWidth(), 5535);
    EXPECT_EQ(dialog.ScaleHeight(), 4710);
    EXPECT_EQ(dialog.BackColor(), 8421504);
    EXPECT_EQ(dialog.Font().name, "Times New Roman");
    EXPECT_EQ(dialog.Font().size, 12.0);
    EXPECT_TRUE(dialog.design().fixed_border);
    EXPECT_TRUE(dialog.design().centred);
    // Only the presence of an icon is checked here, unlike the main window, where the number of
    // images is checked.
    EXPECT_FALSE(dialog.design().icon.empty());
    // The ASSERT guards the two index reads below, as in the main-window test.
    ASSERT_EQ(dialog.menu().size(), 2u);
    EXPECT_EQ(dialog.menu()[0].caption, "Запис");
    EXPECT_EQ(dialog.menu()[1].caption, "Отказ");
    expect_the_rest_invisible(dialog, dialog_rows);
}

// ---------------------------------------------------------------- the picture window

std::vector<Row> picture_window_rows()
{
    // Built by a function because thirty of the rows are generated. Font {} expects each control
    // to report a default-constructed font.
    std::vector<Row> rows {
        { "Graphika(0)", { 0, 0, 1695, 1815 }, {}, "", none, none, tk::Font {}, true, true, 0 },
        { "Spis_graf(0)", { 3240, 480, 1695, 2055 }, {}, "", none, none, tk::Font {}, false, true, -1 },
    };
    // The picture store: empty boxes in the shipped test.
    for (int k = 1; k <= 30; ++k)
        rows.push_back({ "Graphika(" + std::to_string(k) + ")", { 0, 0, 1695, 1815 }, {}, "", none, none,
            tk::Font {}, false, true, -1 });
    // Returns 32 rows: Graphika(0), Spis_graf(0) and Graphika(1) to Graphika(30).
    return rows;
}

TEST(PictureWindowDesign, ControlsAndWindow)
{
    zt::Session s;
    const pictures::ZOL_Graphika& window = *s.picture_window(); // loaded by start-up
    const std::vector<Row> rows = picture_window_rows();
    // A plain loop rather than a parameterised suite. SCOPED_TRACE adds the row's name to every
    // failure raised inside expect_row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expect_row(window, row);
    }
    // Equal counts with every row found means the window has no control beyond the table. This
    // stands in for expect_the_rest_invisible here.
    EXPECT_EQ(window.controls().size(), rows.size());
    EXPECT_EQ(window.Caption(), std::string(content::publisher_address) + " - ZOL picture");
    EXPECT_EQ(window.ScaleWidth(), 11880);
    EXPECT_EQ(window.ScaleHeight(), 8490);
    EXPECT_EQ(window.Font().name, "Times New Roman");
    EXPECT_EQ(window.Font().size, 12.0);
    EXPECT_TRUE(window.design().tool_window);
    EXPECT_TRUE(window.design().fixed_border);
    // The window itself is loaded at start-up but starts hidden.
    EXPECT_FALSE(window.Visible());
}

} // namespace
