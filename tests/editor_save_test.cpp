// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The editor's save over the TOML a form was opened from: an example saved
// as it was opened gives its bytes back, an imported file is saved as the
// writer writes it, and each edit of a commented file changes only its own
// lines. Whatever is saved reads back as the form the writer's text does.
#include "editor/save.h"
#include "named_rows.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

std::optional<editor::TestForm> opened(
    std::string_view text, std::string_view path, const authoring::ImportOptions& options = {})
{
    std::vector<authoring::Problem> problems;
    return editor::open(text, path, problems, options);
}

// The saved text reads back as the same form as the writer's own text of it.
void expect_same_form_as_fresh(const std::string& saved, const editor::TestForm& form)
{
    const std::optional<editor::TestForm> reopened = opened(saved, "saved.toml");
    ASSERT_TRUE(reopened) << saved;
    EXPECT_EQ(reopened, opened(editor::to_toml(form), "fresh.toml")) << saved;
}

struct Example {
    const char* name; // under examples/
    bool kept; // saved as it came; otherwise as the writer writes it
    authoring::ImportOptions options;
};

class SaveExample : public testing::TestWithParam<Example> { };

TEST_P(SaveExample, SavedUnchangedGivesTheOriginalOrTheWritersText)
{
    const Example& example = GetParam();
    const std::string text = zt::example(example.name);
    const std::optional<editor::TestForm> form = opened(text, example.name, example.options);
    ASSERT_TRUE(form);
    const std::string saved = editor::merged_toml(*form, text);
    EXPECT_EQ(saved, example.kept ? text : editor::to_toml(*form));
    expect_same_form_as_fresh(saved, *form);
}

INSTANTIATE_TEST_SUITE_P(Examples, SaveExample,
    testing::Values(Example { "armeiski-chinove.toml", true, {} },
        Example { "avtori-i-tvorbi.toml", true, {} }, Example { "lica-na-figuri.toml", true, {} },
        Example { "import/stolici.csv", false, { std::nullopt, "Столици на Европа" } },
        Example { "import/reki.gift", false, {} }),
    [](const testing::TestParamInfo<Example>& info) {
        std::string name;
        for (const char ch : std::string(info.param.name))
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// A small test with a comment wherever a teacher may put one: the file's
// head, after a value, above a table and a key, at the end; the keys of the
// first pair in an order of the teacher's own, a text in single quotes; a
// comment above each pair, to see which row it stays with.
const std::string commented = R"(# Столици: главните градове на две държави.
title = "Столици" # както го вижда ученикът
instructions = """
Свържете."""

# По-широк прозорец.
[layout]
width = 12000 # в туипове

# Първата двойка.
[[pair]]
right = "София"   # столицата
left = "България"

# Втората двойка.
[[pair]]
# Държавата.
left = 'Гърция'
right = "Атина"

# Третата двойка.
[[pair]]
left = "Италия"
right = "Рим" # от древността

# Край на файла.
)";

struct Edit {
    const char* meaning;
    void (*edit)(editor::TestForm&);
    std::string from; // the lines of the commented file that the edit changes
    std::string to; // what the saved file holds in their place
};
ZT_ROW_PRINTS_ITS_MEANING(Edit)

class SaveEdit : public testing::TestWithParam<Edit> { };

std::string in_crlf(const std::string& text)
{
    std::string crlf;
    for (const char ch : text)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return crlf;
}

// The same edit of the same file, its lines ending in LF and in CR LF: the
// lines the save writes end as the file's own do.
TEST_P(SaveEdit, ChangesOnlyItsOwnLines)
{
    const Edit& e = GetParam();
    std::string expected = commented;
    const std::size_t at = expected.find(e.from);
    ASSERT_NE(at, std::string::npos);
    if (!e.from.empty()) {
        ASSERT_EQ(expected.find(e.from, at + 1), std::string::npos) << "the lines stand once";
    }
    expected.replace(at, e.from.size(), e.to);

    for (const bool crlf : { false, true }) {
        SCOPED_TRACE(crlf ? "CR LF" : "LF");
        const std::string original = crlf ? in_crlf(commented) : commented;
        std::optional<editor::TestForm> form = opened(original, "stolici.toml");
        ASSERT_TRUE(form);
        e.edit(*form);
        const std::string saved = editor::merged_toml(*form, original);
        EXPECT_EQ(saved, crlf ? in_crlf(expected) : expected);
        EXPECT_EQ(opened(saved, "saved.toml"), form);
        expect_same_form_as_fresh(saved, *form);
        // Its rows numbered as the saved text's tables, the form saved again
        // over that text gives it back.
        editor::number_rows(*form);
        EXPECT_EQ(editor::merged_toml(*form, saved), saved);
    }
}

// The first two pairs of the commented file, each with the lines above it.
const std::string first_pair
    = "\n# Първата двойка.\n[[pair]]\nright = \"София\"   # столицата\nleft = \"България\"\n";
const std::string second_pair
    = "\n# Втората двойка.\n[[pair]]\n# Държавата.\nleft = 'Гърция'\nright = \"Атина\"\n";

const Edit edits[] = {
    { "unchanged", [](editor::TestForm&) {}, "", "" },
    { "cell changed keeps the comments above its pair and the one at its line's end",
        [](editor::TestForm& f) { f.rows[0].right = "Sofia"; }, "right = \"София\"   # столицата\n",
        "right = \"Sofia\"   # столицата\n" },
    { "cell changed keeps the comment above its key", [](editor::TestForm& f) { f.rows[1].left = "Елада"; },
        "left = 'Гърция'\n", "left = \"Елада\"\n" },
    { "row added at the end is written as the writer writes it",
        [](editor::TestForm& f) {
            f.rows.push_back({ "Сърбия", "Белград", std::nullopt, std::nullopt });
        },
        "right = \"Рим\" # от древността\n",
        "right = \"Рим\" # от древността\n\n[[pair]]\nleft = \"Сърбия\"\nright = \"Белград\"\n" },
    { "row removed takes its comments with it", [](editor::TestForm& f) { f.rows.pop_back(); },
        "\n# Третата двойка.\n[[pair]]\nleft = \"Италия\"\nright = \"Рим\" # от древността\n", "" },
    { "middle row removed takes its comments and leaves the others on their rows",
        [](editor::TestForm& f) { f.rows.erase(f.rows.begin() + 1); }, second_pair, "" },
    { "rows swapped keep their comments", [](editor::TestForm& f) { std::swap(f.rows[0], f.rows[1]); },
        first_pair + second_pair, second_pair + first_pair },
    { "row inserted in the middle is written as the writer writes it",
        [](editor::TestForm& f) {
            f.rows.insert(f.rows.begin() + 1, { "Сърбия", "Белград", std::nullopt, std::nullopt });
        },
        first_pair, first_pair + "\n[[pair]]\nleft = \"Сърбия\"\nright = \"Белград\"\n" },
    { "row copied keeps its comments once and the copy is written anew",
        [](editor::TestForm& f) { f.rows.insert(f.rows.begin() + 1, f.rows[0]); }, first_pair,
        first_pair + "\n[[pair]]\nleft = \"България\"\nright = \"София\"\n" },
    { "title removed keeps the file's head", [](editor::TestForm& f) { f.title.reset(); },
        "title = \"Столици\" # както го вижда ученикът\n", "" },
    { "instructions changed",
        [](editor::TestForm& f) {
            f.instructions = std::vector<std::string> { "Свържете всяка държава", "със столицата ѝ." };
        },
        "instructions = \"\"\"\nСвържете.\"\"\"\n",
        "instructions = \"\"\"\nСвържете всяка държава\nсъс столицата ѝ.\"\"\"\n" },
    { "layout width changed", [](editor::TestForm& f) { f.layout.window_width.set_pixels(700); },
        "width = 12000 # в туипове\n", "width = 10500 # в туипове\n" },
    { "layout list moved adds its key after the width",
        [](editor::TestForm& f) { f.layout.left_list.x.set_pixels(80); }, "width = 12000 # в туипове\n",
        "width = 12000 # в туипове\nleft_list = [1200, 3135]\n" },
    { "layout back to the built-in one drops its table with its comment",
        [](editor::TestForm& f) { f.layout = {}; },
        "\n# По-широк прозорец.\n[layout]\nwidth = 12000 # в туипове\n", "" },
    { "explanation added after the key the writer puts before it",
        [](editor::TestForm& f) {
            f.rows[0].explanation = std::vector<std::string> { "Столица от 1879 г." };
        },
        "right = \"София\"   # столицата\n",
        "right = \"София\"   # столицата\nexplanation = [\"Столица от 1879 г.\"]\n" },
};

INSTANTIATE_TEST_SUITE_P(Edits, SaveEdit, testing::ValuesIn(edits), zt::ByMeaningWords {});

} // namespace
