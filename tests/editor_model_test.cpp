// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The teacher editor's model: a form opened from every example source and
// saved as TOML gives the same form and the same package, lengths left alone
// keep their twips, and each message of the checks names the cell it is about.
#include "authoring/checks.h"
#include "editor/form.h"
#include "editor_examples.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

using editor::Cell;
using editor::Column;
using editor::Field;
using zt::fake_picture;

// A row of both sides and nothing more.
editor::FormRow pair_row(const char* left, const char* right)
{
    // Fills left and right, then gives both the explanation and the picture as nullopt.
    // sound_form's second row fills those two instead.
    return { left, right, std::nullopt, std::nullopt };
}

// A fixture named like zt::EditorExample but distinct from it. The parameter type is the shared
// struct from editor_examples.h.
class EditorExample : public testing::TestWithParam<zt::EditorExample> { };

TEST_P(EditorExample, SavedFormOpensAsTheSameFormAndBuildsTheSamePackage)
{
    zt::expect_editor_round_trip(GetParam());
}

// The five examples include two imports. The CSV one is opened with options {nullopt, "Столици на
// Европа"}, and example_test_name turns "import/stolici.csv" into "import_stolici_csv".
INSTANTIATE_TEST_SUITE_P(Examples, EditorExample,
    testing::Values(zt::EditorExample { "armeiski-chinove.toml", {} },
        zt::EditorExample { "avtori-i-tvorbi.toml", {} }, zt::EditorExample { "lica-na-figuri.toml", {} },
        zt::EditorExample { "import/stolici.csv", { std::nullopt, "Столици на Европа" } },
        zt::EditorExample { "import/reki.gift", {} }),
    zt::example_test_name);

TEST(EditorLayout, PixelsLeftAloneKeepTheirTwipsAndEditedOnesAreSaved)
{
    editor::TestForm form;
    form.title = "Тест";
    form.rows = { pair_row("a", "b") };
    EXPECT_EQ(form.layout.left_list.x.twips(), 1120);
    EXPECT_EQ(form.layout.left_list.x.pixels(), 74); // 1120 / 15, rounded down

    // Setting the same 74 pixels must keep the 1120 twips rather than store 74 × 15 = 1110. The
    // draft therefore keeps the defaults and no [layout] table is written.
    form.layout.left_list.x.set_pixels(74);
    form.layout.window_width.set_pixels(form.layout.window_width.pixels());
    EXPECT_EQ(to_draft(form).left_list, content::default_left_list);
    EXPECT_EQ(to_draft(form).width, content::default_window_width);
    EXPECT_EQ(editor::to_toml(form).find("[layout]"), std::string::npos);

    // A real edit: 80 pixels is stored as 80 × 15 = 1200 twips. The unchanged width of 3135 is
    // saved beside it.
    form.layout.left_list.x.set_pixels(80);
    EXPECT_EQ(form.layout.left_list.x.twips(), 1200);
    EXPECT_NE(editor::to_toml(form).find("left_list = [1200, 3135]"), std::string::npos);
}

TEST(EditorInstructions, LinesSurviveTheSaveWithEmptyAndTrailingLines)
{
    editor::TestForm form;
    form.title = "Тест";
    form.rows = { pair_row("a", "b") };
    // An empty line in the middle, a trailing empty line and three quotes must all come back
    // unchanged after saving and reopening.
    form.instructions = std::vector<std::string> { "Първи ред", "", "със \"\"\" кавички", "" };
    std::vector<authoring::Problem> problems;
    const std::optional<editor::TestForm> reopened = editor::open(editor::to_toml(form), "t.toml", problems);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->instructions, form.instructions);
}

// A sound form of three rows, the second with an explanation and a picture,
// broken in one place by each case.
editor::TestForm sound_form()
{
    // Three rows a/b, c/d and e/f. Only the middle one has an explanation and a picture, which
    // several cases remove or replace.
    editor::TestForm form;
    form.title = "Тест";
    form.instructions = std::vector<std::string> { "Свържете", "двойките." };
    form.rows = { pair_row("a", "b"),
        { "c", "d", std::vector<std::string> { "обяснение" }, "pictures/kvadrat.png" }, pair_row("e", "f") };
    return form;
}

// breaks spoils the sound form in one place, and message is a substring to look for. cell is where
// the message must point: row numbers are 0-based, while the messages count rows from 1.
struct CheckCase {
    const char* meaning;
    void (*breaks)(editor::TestForm&);
    const char* message; // a part of the message
    Cell cell;
    bool said = true; // false: a limit the form keeps, with no such message
};

// Pictures as the form's rows name them: none.png is missing, big.png is
// larger than the main window's picture box and has something drawn in the
// part the box leaves out; any other a square of 40 pixels.
authoring::PictureLoad form_picture(const std::string& path)
{
    // A path ending in none.png gives no picture and an error text. That text is what the
    // missing-picture case searches for.
    if (path.ends_with("none.png"))
        return { nullptr, "няма такъв файл" };
    if (path.ends_with("big.png")) {
        // A white 200 × 150 picture with one black pixel at (150, 100). That pixel lies outside
        // the 103 × 87 corner the box shows, so something drawn is hidden.
        auto picture = tk::Picture::filled(200, 150, 0xffffffff);
        picture->put(150, 100, 0xff000000);
        return { picture, {}, "png", 1 };
    }
    return fake_picture(path);
}

class EditorCheck : public testing::TestWithParam<CheckCase> { };

TEST_P(EditorCheck, NamesTheCellInTheFormsWords)
{
    const CheckCase& c = GetParam();
    editor::TestForm form = sound_form();
    c.breaks(form);
    // Every character 10 pixels wide: the default left list shows 187 pixels of text.
    const std::vector<editor::Message> messages = editor::check(
        form, "/t", form_picture, [](std::string_view text) { return 10 * authoring::characters(text); });
    // The teacher never sees the TOML the form is saved as, nor its lengths in twips.
    for (const editor::Message& m : messages)
        for (const char* file_word : { "[[pair]]", "title =", "left_list", "right_list", "[layout]", "„left“",
                 "„right“", "„width“", "туип" })
            EXPECT_EQ(m.problem.message.find(file_word), std::string::npos) << m.problem.message;
    // Takes the first message that contains the case's text. Other messages the same break causes
    // are ignored.
    const auto found = std::find_if(messages.begin(), messages.end(),
        [&](const editor::Message& m) { return m.problem.message.find(c.message) != std::string::npos; });
    if (!c.said) {
        // found is dereferenced only when the expectation fails, that is, when an unwanted message
        // was found.
        EXPECT_EQ(found, messages.end()) << found->problem.message;
        return;
    }
    // On failure, the form's TOML is printed to show what was checked.
    ASSERT_NE(found, messages.end()) << editor::to_toml(form);
    EXPECT_EQ(found->cell.field, c.cell.field);
    EXPECT_EQ(found->cell.row, c.cell.row);
    EXPECT_EQ(found->cell.column, c.cell.column);
    EXPECT_EQ(found->cell.line, c.cell.line);
}

// The cases cover duplicates, look-alikes, one-sided rows, titles, pictures, explanations, list
// widths and edges, package name and version. The "said = false" cases sit one step past a limit,
// such as 602 versus 601 pixels or 284 versus 283, and must give no message. The length limit runs
// from 1 to 2184 pixels.
const CheckCase check_cases[] = {
    { "duplicate left expression", [](editor::TestForm& f) { f.rows[2].left = "a"; },
        "левият израз „a“ стои още веднъж, на ред 1: всеки израз може да стои само веднъж",
        { Field::row, 2, Column::left } },
    { "duplicate left expression below instructions that hold a table's header",
        [](editor::TestForm& f) {
            // "[[pair]]" written as an instruction line must not shift the row numbers the message
            // uses.
            f.instructions->push_back("[[pair]]");
            f.rows[2].left = "a";
        },
        "стои още веднъж, на ред 1", { Field::row, 2, Column::left } },
    { "duplicate right expression named by the other row's number in the table",
        [](editor::TestForm& f) {
            // Rows 3 to 5 are appended. The right "j" stands at indexes 4 and 5, so the message
            // names "ред 5" (index 4, counted from 1) and the cell is index 5.
            f.rows.push_back(pair_row("g", "h"));
            f.rows.push_back(pair_row("i", "j"));
            f.rows.push_back(pair_row("k", "j"));
        },
        "десният израз „j“ стои още веднъж, на ред 5:", { Field::row, 5, Column::right } },
    { "look-alike with a Latin letter among Cyrillic ones",
        [](editor::TestForm& f) {
            f.rows[1].right = "вода";
            // Three string literals keep the Latin o apart from the Cyrillic letters around it.
            f.rows[2].right = "в"
                              "o"
                              "да"; // a Latin o
        },
        "десният израз „вoда“ изглежда като „вода“ на ред 2: той съдържа латинско „o“ (U+006F) вместо "
        "кирилско „о“ (U+043E)",
        { Field::row, 2, Column::right } },
    { "look-alike that differs by a blank at the end", [](editor::TestForm& f) { f.rows[2].left = "a "; },
        "левият израз „a “ се различава от „a“ на ред 1 само по интервал накрая",
        { Field::row, 2, Column::left } },
    { "one-sided rows on both sides, named by row",
        [](editor::TestForm& f) {
            // Row 0 keeps only its left side and row 2 only its right side. The message is
            // attached to row 2 as a whole, with Column::none.
            f.rows[0].right.reset();
            f.rows[2].left.reset();
        },
        "този ред има само десен израз, а ред 1 има само ляв", { Field::row, 2, Column::none } },
    { "empty right side", [](editor::TestForm& f) { f.rows[1].right = ""; },
        "десният израз е празен: попълнете клетката „Десен израз“", { Field::row, 1, Column::right } },
    { "too long title", [](editor::TestForm& f) { f.title = std::string(121, 'x'); }, "заглавието е дълго",
        { Field::title } },
    { "no title", [](editor::TestForm& f) { f.title.reset(); },
        "тестът няма заглавие: попълнете полето „Заглавие“", { Field::title } },
    { "no right expression at all",
        [](editor::TestForm& f) {
            // With no right side on any row, the message belongs to the test as a whole, not to a
            // row.
            for (editor::FormRow& row : f.rows)
                row.right.reset();
        },
        "тестът няма нито един десен израз: попълнете клетката „Десен израз“ поне на един ред",
        { Field::test } },
    { "control character in the instructions",
        [](editor::TestForm& f) { f.instructions->push_back("звън\x07"); }, "управляващ знак U+0007",
        { Field::instructions } },
    { "missing picture", [](editor::TestForm& f) { f.rows[1].picture = "pictures/none.png"; },
        "няма такъв файл", { Field::row, 1, Column::picture } },
    { "picture larger than the main window's picture box",
        [](editor::TestForm& f) { f.rows[1].picture = "pictures/big.png"; },
        "картината „pictures/big.png“ е 200 × 150 пиксела, а полето за картина в главния прозорец показва "
        "само горния ѝ ляв ъгъл, 103 × 87 пиксела",
        { Field::row, 1, Column::picture } },
    { "explanation line with a line break",
        [](editor::TestForm& f) {
            f.rows[1].explanation = std::vector<std::string> { "със \"кавички\", и запетая", "два\nреда" };
        },
        "нов ред", { Field::row, 1, Column::explanation, 1 } },
    { "explanation on a row without a left expression", [](editor::TestForm& f) { f.rows[1].left.reset(); },
        "този ред има обяснение и картина, но няма ляв израз: обясненията и картините са на левите изрази; "
        "добавете ляв израз в клетката „Ляв израз“",
        { Field::row, 1, Column::explanation } },
    { "row with neither side",
        [](editor::TestForm& f) {
            // Row 0 is left with neither side, so its message points at the whole row.
            f.rows[0].left.reset();
            f.rows[0].right.reset();
        },
        "този ред няма нито ляв, нито десен израз: попълнете клетката „Ляв израз“ или „Десен израз“",
        { Field::row, 0, Column::none } },
    { "expression wider than its list", [](editor::TestForm& f) { f.rows[0].left = std::string(19, 'x'); },
        "левият списък показва 187 пиксела текст: краят му няма да се вижда; съкратете израза или увеличете "
        "„Ляв списък, ширина“",
        { Field::row, 0, Column::left } },
    // The right list ends at 4360 + 4575 twips, 8935: a window of 601 pixels
    // (9015 twips) holds 8925 inside its frame, one of 602 holds 8940.
    { "list wider than the window", [](editor::TestForm& f) { f.layout.window_width.set_pixels(601); },
        "десният списък (от 290 до 596 пиксела) не се побира в прозореца, който отвътре е широк 595 пиксела "
        "(„Прозорец, ширина“ без 6 за рамката): намалете „Десен списък, ширина“",
        { Field::right_list_width } },
    { "window just wide enough for its lists",
        [](editor::TestForm& f) { f.layout.window_width.set_pixels(602); }, "не се побира в прозореца", {},
        false },
    // The left list ends at 1120 + 3135 twips, 4255: a right list from 283
    // pixels (4245 twips) overlaps it, one from 284 (4260) does not.
    { "lists that overlap", [](editor::TestForm& f) { f.layout.right_list.x.set_pixels(283); },
        "левият и десният списък се застъпват с 1 пиксел: левият е от 74 до 284, а десният от 283 до 588 "
        "пиксела",
        { Field::right_list_x } },
    { "lists side by side", [](editor::TestForm& f) { f.layout.right_list.x.set_pixels(284); }, "застъпват",
        {}, false },
    { "list edge of no pixels", [](editor::TestForm& f) { f.layout.left_list.x.set_pixels(0); },
        "„Ляв списък, отляво“ трябва да е от 1 до 2184 пиксела: поправете числото", { Field::left_list_x } },
    { "list edge of one pixel", [](editor::TestForm& f) { f.layout.left_list.x.set_pixels(1); },
        "трябва да е от 1 до", {}, false },
    { "window wider than a length can be",
        [](editor::TestForm& f) { f.layout.window_width.set_pixels(2185); },
        "„Прозорец, ширина“ трябва да е от 1 до 2184 пиксела", { Field::window_width } },
    { "package name with capitals", [](editor::TestForm& f) { f.name = "Моят тест"; },
        "името „Моят тест“ не става за име на пакет: пишете само малки латински букви, цифри и тирета, "
        "например "
        "avtori-i-tvorbi",
        { Field::name } },
    { "package name the editor's program takes", [](editor::TestForm& f) { f.name = "editor"; },
        "е запазено за редактора на тестове", { Field::name } },
    { "version that does not begin with a digit", [](editor::TestForm& f) { f.version = "v2"; },
        "версията „v2“ не става за версия на пакет: започнете с цифра и пишете само цифри, точки и латински "
        "букви, например 1.1",
        { Field::version } },
    { "empty version", [](editor::TestForm& f) { f.version.clear(); },
        "версията е празна: впишете версия в полето „Версия“, например 1.0", { Field::version } },
};

// Test names replace each non-alphanumeric character with '_'. "package name the editor's program
// takes" becomes package_name_the_editor_s_program_takes, which must stay unique across the table.
INSTANTIATE_TEST_SUITE_P(
    Messages, EditorCheck, testing::ValuesIn(check_cases), [](const testing::TestParamInfo<CheckCase>& info) {
        std::string name;
        for (const char ch : std::string(info.param.meaning))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

} // namespace
