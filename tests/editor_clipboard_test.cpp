// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// What comes into the teacher's editor from the clipboard and the keyboard:
// a spreadsheet's cells keep their columns whatever they hold, and a value
// never takes a character its saved file could not give back.
#include "editor/clipboard.h"
#include "named_rows.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<std::vector<std::string>>;

// One pasted text and the rows of cells that editor::sheet_cells must give for it. meaning is the
// case's name, written with underscores as the cases show.
struct SheetCase {
    const char* meaning;
    std::string text;
    Cells cells;
};
ZT_ROW_PRINTS_ITS_MEANING(SheetCase)

const std::vector<SheetCase> sheet_cases = {
    { "tabs_divide_cells_and_the_last_line_break_starts_no_row", "Рила\tМусала\nПирин\tВихрен\n",
        { { "Рила", "Мусала" }, { "Пирин", "Вихрен" } } },
    { "a_quote_inside_a_cell_is_a_plain_character", "5\" екран\tмонитор\nа\"б\"\tв\n",
        { { "5\" екран", "монитор" }, { "а\"б\"", "в" } } },
    { "a_quoted_cell_holds_tabs_line_breaks_and_doubled_quotes",
        "Атина\t\"Столица.\nДомакин на \"\"игрите\"\".\"\t\"а\tб\"\n",
        { { "Атина", "Столица.\nДомакин на \"игрите\".", "а\tб" } } },
    { "a_quote_that_does_not_close_at_a_cell_end_is_plain", "\"Под игото\" роман\tВазов\n\"няма край\n",
        { { "\"Под игото\" роман", "Вазов" }, { "\"няма край" } } },
    { "a_blank_row_stays_a_row", "а\tб\n\nв\tг\n\n", { { "а", "б" }, { "" }, { "в", "г" }, { "" } } },
    { "empty_cells_keep_their_places", "\tб\t\n", { { "", "б", "" } } },
    { "crlf_line_breaks", "а\tб\r\nв\tг\r\n", { { "а", "б" }, { "в", "г" } } },
    { "one_line_without_a_line_break", "само", { { "само" } } },
    { "nothing", "", {} },
};

// One test per case. The cases cover quoting rules, blank rows, empty cells, CRLF, text with no
// final line break, and empty text, which gives no rows.
class SheetCells : public testing::TestWithParam<SheetCase> { };

TEST_P(SheetCells, KeepTheirColumns)
{
    // The whole table of cells is compared at once, so the row count, the cells per row and each
    // cell's text must all match.
    EXPECT_EQ(editor::sheet_cells(GetParam().text), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(Clipboard, SheetCells, testing::ValuesIn(sheet_cases), zt::ByMeaning());

// One cleaning case. lines asks clean to keep line breaks as "\n" rather than turn them into
// spaces. The three flags say which kinds of character clean must report as found; they default to
// false, so most cases leave them out.
struct CleanCase {
    const char* meaning;
    std::string text;
    bool lines;
    std::string cleaned;
    bool tabs = false;
    bool line_breaks = false;
    bool controls = false;
};
ZT_ROW_PRINTS_ITS_MEANING(CleanCase)

const std::vector<CleanCase> clean_cases = {
    { "plain_text_stays", "Осогово – планина", false, "Осогово – планина" },
    { "a_tab_becomes_a_space", "картини/\tрила.png", false, "картини/ рила.png", true },
    { "c0_del_and_c1_controls_go", "а\x01б\x1b\x7fв\xc2\x85г\xc2\x9f", false, "абвг", false, false, true },
    { "a_line_break_in_a_value_of_one_line_becomes_a_space", "Иван\r\nВазов\nи\rдр.", false,
        "Иван Вазов и др.", false, true },
    { "a_value_of_lines_keeps_its_line_breaks_as_newlines", "първи\r\nвтори\rтрети\n\tчетвърти", true,
        "първи\nвтори\nтрети\n четвърти", true },
    { "cyrillic_and_latin_letters_are_no_controls", "Ё\xc2\xa0€Аа", false, "Ё\xc2\xa0€Аа" },
};

class Clean : public testing::TestWithParam<CleanCase> { };

TEST_P(Clean, LeavesWhatAValueCanHold)
{
    const CleanCase& c = GetParam();
    // Each case calls clean once and compares the result's text and flags.
    const editor::Cleaned cleaned = editor::clean(c.text, c.lines);
    EXPECT_EQ(cleaned.text, c.cleaned);
    EXPECT_EQ(cleaned.tabs, c.tabs);
    EXPECT_EQ(cleaned.line_breaks, c.line_breaks);
    EXPECT_EQ(cleaned.controls, c.controls);
    // changed must be true exactly when the text differs. "plain_text_stays" expects false, and a
    // tab turned into a space expects true.
    EXPECT_EQ(cleaned.changed, c.cleaned != c.text);
}

INSTANTIATE_TEST_SUITE_P(Text, Clean, testing::ValuesIn(clean_cases), zt::ByMeaning());

} // namespace
