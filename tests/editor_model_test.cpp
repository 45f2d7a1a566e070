// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The teacher editor's model: a form opened from every example source and
// saved as TOML gives the same form and the same package, lengths left alone
// keep their twips, and each message of the checks names the cell it is about.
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
    return { left, right, std::nullopt, std::nullopt };
}

class EditorExample : public testing::TestWithParam<zt::EditorExample> { };

TEST_P(EditorExample, SavedFormOpensAsTheSameFormAndBuildsTheSamePackage)
{
    zt::expect_editor_round_trip(GetParam());
}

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

    form.layout.left_list.x.set_pixels(74);
    form.layout.window_width.set_pixels(form.layout.window_width.pixels());
    EXPECT_EQ(to_draft(form).left_list, content::default_left_list);
    EXPECT_EQ(to_draft(form).width, content::default_window_width);
    EXPECT_EQ(editor::to_toml(form).find("[layout]"), std::string::npos);

    form.layout.left_list.x.set_pixels(80);
    EXPECT_EQ(form.layout.left_list.x.twips(), 1200);
    EXPECT_NE(editor::to_toml(form).find("left_list = [1200, 3135]"), std::string::npos);
}

TEST(EditorInstructions, LinesSurviveTheSaveWithEmptyAndTrailingLines)
{
    editor::TestForm form;
    form.title = "Тест";
    form.rows = { pair_row("a", "b") };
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
    editor::TestForm form;
    form.title = "Тест";
    form.instructions = std::vector<std::string> { "Свържете", "двойките." };
    form.rows = { pair_row("a", "b"),
        { "c", "d", std::vector<std::string> { "обяснение" }, "pictures/kvadrat.png" }, pair_row("e", "f") };
    return form;
}

struct CheckCase {
    const char* meaning;
    void (*breaks)(editor::TestForm&);
    const char* message; // a part of the message
    Cell cell;
};

class EditorCheck : public testing::TestWithParam<CheckCase> { };

TEST_P(EditorCheck, NamesTheCell)
{
    const CheckCase& c = GetParam();
    editor::TestForm form = sound_form();
    c.breaks(form);
    const auto picture = [](const std::string& path) {
        return path.ends_with("none.png") ? authoring::PictureLoad { nullptr, "няма такъв файл" }
                                          : fake_picture(path);
    };
    const std::vector<editor::Message> messages = editor::check(form, "/t", picture);
    const auto found = std::find_if(messages.begin(), messages.end(),
        [&](const editor::Message& m) { return m.problem.message.find(c.message) != std::string::npos; });
    ASSERT_NE(found, messages.end()) << editor::to_toml(form);
    EXPECT_EQ(found->cell.field, c.cell.field);
    EXPECT_EQ(found->cell.row, c.cell.row);
    EXPECT_EQ(found->cell.column, c.cell.column);
    EXPECT_EQ(found->cell.line, c.cell.line);
}

const CheckCase check_cases[] = {
    { "duplicate left expression", [](editor::TestForm& f) { f.rows[2].left = "a"; }, "стои два пъти",
        { Field::row, 2, Column::left } },
    { "duplicate left expression below instructions that hold a table's header",
        [](editor::TestForm& f) {
            f.instructions->push_back("[[pair]]");
            f.rows[2].left = "a";
        },
        "стои два пъти", { Field::row, 2, Column::left } },
    { "empty right side", [](editor::TestForm& f) { f.rows[1].right = ""; }, "„right“ е празна",
        { Field::row, 1, Column::right } },
    { "too long title", [](editor::TestForm& f) { f.title = std::string(121, 'x'); }, "заглавието е дълго",
        { Field::title } },
    { "no title", [](editor::TestForm& f) { f.title.reset(); }, "тестът няма заглавие", { Field::test } },
    { "control character in the instructions",
        [](editor::TestForm& f) { f.instructions->push_back("звън\x07"); }, "управляващ знак U+0007",
        { Field::instructions } },
    { "missing picture", [](editor::TestForm& f) { f.rows[1].picture = "pictures/none.png"; },
        "няма такъв файл", { Field::row, 1, Column::picture } },
    { "explanation line with a line break",
        [](editor::TestForm& f) {
            f.rows[1].explanation = std::vector<std::string> { "със \"кавички\", и запетая", "два\nреда" };
        },
        "нов ред", { Field::row, 1, Column::explanation, 1 } },
    { "explanation on a row without a left expression", [](editor::TestForm& f) { f.rows[1].left.reset(); },
        "няма ляв израз", { Field::row, 1, Column::explanation } },
    { "row with neither side",
        [](editor::TestForm& f) {
            f.rows[0].left.reset();
            f.rows[0].right.reset();
        },
        "няма нито „left“, нито „right“", { Field::row, 0, Column::none } },
    { "list wider than the window", [](editor::TestForm& f) { f.layout.window_width.set_pixels(600); },
        "не се побира в прозореца", { Field::layout } },
    { "package name with capitals", [](editor::TestForm& f) { f.name = "Моят тест"; },
        "не става за име на пакет", { Field::name } },
    { "version that does not begin with a digit", [](editor::TestForm& f) { f.version = "v2"; },
        "не става за версия на пакет", { Field::version } },
};

INSTANTIATE_TEST_SUITE_P(
    Messages, EditorCheck, testing::ValuesIn(check_cases), [](const testing::TestParamInfo<CheckCase>& info) {
        std::string name;
        for (const char ch : std::string(info.param.meaning))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

} // namespace
