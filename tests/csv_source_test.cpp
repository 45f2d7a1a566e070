// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The reader of spreadsheets saved as text: separators, quoting, headings,
// encodings, one-sided rows, and the places it gives each cell and problem.
#include "authoring/csv_source.h"
#include "authoring/draft.h"
#include "authoring/readers.h"
#include "authoring/source.h"
#include "draft_text.h"
#include "named_rows.h"
#include "support.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <tuple>
#include <unicode/ucnv.h>

namespace {

using authoring::Place;
using authoring::Problem;
using authoring::Severity;

// Checks authoring's reader of spreadsheets saved as text. Each table case goes through
// authoring::read, and its rows, their line and column places, explanations, pictures, title and
// problems are compared. Further tests cover format choice by extension and content, the size
// limits shared by every format, CSV import against an equal TOML source, the example sheet, and a
// seeded fuzz run over mutated sheets. in_windows_1251 converts UTF-8 text with ICU's ucnv_convert
// and reports a failed conversion as a test failure.
std::string in_windows_1251(std::string_view utf8)
{
    // One byte over the input size. Cyrillic letters take two bytes in UTF-8 and one in
    // Windows-1251, and ASCII keeps its length, so the converted text fits.
    std::string result(utf8.size() + 1, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length
        = ucnv_convert("windows-1251", "UTF-8", result.data(), static_cast<std::int32_t>(result.size()),
            utf8.data(), static_cast<std::int32_t>(utf8.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status));
    // ucnv_convert returns the converted length, and the buffer is cut to it.
    result.resize(static_cast<std::size_t>(length));
    return result;
}

// One expected row. A missing side is nullopt and its place is then not compared. Places are
// {line, column}, both counted from 1.
struct WantRow {
    std::optional<std::string> left;
    std::optional<std::string> right;
    Place left_at;
    Place right_at = {};
    std::vector<std::string> explanation = {}; // none when empty
    Place explanation_at = {};
    std::optional<std::string> picture = {};
};

// A problem matches when line, column and severity are equal and says occurs anywhere inside its
// message.
struct WantProblem {
    int line;
    int column;
    Severity severity;
    const char* says;
};

// rows are compared only when read is true. title is handed to the reader; nullopt gives no title,
// and the reading must then report needs_title.
struct CsvCase {
    const char* meaning;
    std::string text;
    std::vector<WantRow> rows; // compared when the file is read
    std::vector<WantProblem> problems = {};
    bool read = true;
    std::optional<std::string> title = "Столици";
};
ZT_ROW_PRINTS_ITS_MEANING(CsvCase)

constexpr Severity refusal = Severity::refusal;
constexpr Severity warning = Severity::warning;

// A first row that is not taken for headings is read as a row, never silently.
constexpr WantProblem first_row_kept { 1, 1, warning, "е прочетен като ред от теста" };

const std::vector<CsvCase> cases = {
    { "comma", "Париж,Франция\nРим,Италия\n",
        { { "Париж", "Франция", { 1, 1 }, { 1, 7 } }, { "Рим", "Италия", { 2, 1 }, { 2, 5 } } },
        { first_row_kept } },
    { "semicolon_with_commas_inside_the_texts", "Вашингтон, окръг Колумбия;САЩ\nБерн;Швейцария",
        { { "Вашингтон, окръг Колумбия", "САЩ", { 1, 1 }, { 1, 27 } },
            { "Берн", "Швейцария", { 2, 1 }, { 2, 6 } } },
        { first_row_kept } },
    { "tab", "Осло\tНорвегия\nХелзинки\tФинландия\n",
        { { "Осло", "Норвегия", { 1, 1 }, { 1, 6 } }, { "Хелзинки", "Финландия", { 2, 1 }, { 2, 10 } } },
        { first_row_kept } },
    { "quoted_line_break_makes_two_explanation_lines",
        "Атина;Гърция;\"Столица от древността.\nДомакин на първите олимпийски игри.\"\nМадрид;Испания\n",
        { { "Атина", "Гърция", { 1, 1 }, { 1, 7 },
              { "Столица от древността.", "Домакин на първите олимпийски игри." }, { 1, 14 } },
            { "Мадрид", "Испания", { 3, 1 }, { 3, 8 } } },
        { first_row_kept } },
    { "doubled_quotes_inside_a_quoted_cell", "\"Книгата \"\"Под игото\"\"\";Иван Вазов\n",
        { { "Книгата \"Под игото\"", "Иван Вазов", { 1, 1 }, { 1, 25 } } }, { first_row_kept } },
    { "headings_row_is_skipped", "ляво;дясно;обяснение;картина\nЛисабон;Португалия;;pictures/lisabon.png\n",
        { { "Лисабон", "Португалия", { 2, 1 }, { 2, 9 }, {}, {}, "pictures/lisabon.png" } } },
    { "headings_in_latin_any_case_with_blanks", "Left , RIGHT\nВиена,Австрия\n",
        { { "Виена", "Австрия", { 2, 1 }, { 2, 7 } } } },
    { "heading_words_are_skipped_with_a_warning_that_names_the_row", "\nВъпрос;Отговор\nа;б\n",
        { { "а", "б", { 3, 1 }, { 3, 3 } } },
        { { 2, 1, warning,
            "първият ред („Въпрос“, „Отговор“) прилича на заглавия на колоните и се пропуска "
            "(думата „въпрос“" } } },
    { "heading_words_inside_a_longer_heading", "Дума на английски\tАнтоним\nhot\tcold\nbig\tsmall\n",
        { { "hot", "cold", { 2, 1 }, { 2, 5 } }, { "big", "small", { 3, 1 }, { 3, 5 } } },
        { { 1, 1, warning, "сложете над него ред със заглавия „ляво“ и „дясно“" } } },
    { "first_row_unlike_every_other_row_is_skipped", "Година;Събитие\n1878;Освобождение\n1885;Съединение\n",
        { { "1878", "Освобождение", { 2, 1 }, { 2, 6 } }, { "1885", "Съединение", { 3, 1 }, { 3, 6 } } },
        { { 1, 1, warning, "в колона 1 другите редове имат число, а той — текст" } } },
    { "first_row_without_the_pictures_of_the_others_is_skipped",
        "Държава;Столица;;Флаг\nБългария;София;;bg.png\nГърция;Атина;;gr.png\n",
        { { "България", "София", { 2, 1 }, { 2, 10 }, {}, {}, "bg.png" },
            { "Гърция", "Атина", { 3, 1 }, { 3, 8 }, {}, {}, "gr.png" } },
        { { 1, 1, warning, "в колона 4 другите редове имат картина" } } },
    { "first_pair_like_the_other_rows_is_a_row",
        "Иван Вазов,Под игото\nХристо Ботев,Хаджи Димитър\nЕлин Пелин,Гераците\n",
        { { "Иван Вазов", "Под игото", { 1, 1 }, { 1, 12 } },
            { "Христо Ботев", "Хаджи Димитър", { 2, 1 }, { 2, 14 } },
            { "Елин Пелин", "Гераците", { 3, 1 }, { 3, 12 } } },
        { { 1, 1, warning,
            "първият ред („Иван Вазов“, „Под игото“) е прочетен като ред от теста, а не като заглавия на "
            "колоните: ако това са заглавия, напишете в клетките му „ляво“ и „дясно“" } } },
    { "first_row_with_a_picture_is_a_row", "Година;Събитие;;1878.png\n1885;Съединение\n1908;Независимост\n",
        { { "Година", "Събитие", { 1, 1 }, { 1, 8 }, {}, {}, "1878.png" },
            { "1885", "Съединение", { 2, 1 }, { 2, 6 } }, { "1908", "Независимост", { 3, 1 }, { 3, 6 } } },
        { first_row_kept } },
    { "first_row_unlike_a_single_other_row_is_a_row", "Година;Събитие\n1878;Освобождение\n",
        { { "Година", "Събитие", { 1, 1 }, { 1, 8 } }, { "1878", "Освобождение", { 2, 1 }, { 2, 6 } } },
        { first_row_kept } },
    { "first_row_that_is_no_heading_is_a_row", "Ляво крило;Дясно крило\n",
        { { "Ляво крило", "Дясно крило", { 1, 1 }, { 1, 12 } } }, { first_row_kept } },
    { "headings_in_another_order_are_refused", "дясно;ляво\nФранция;Париж\n", {},
        { { 1, 1, refusal, "подредете колоните" }, { 1, 7, refusal, "подредете колоните" } }, false },
    { "empty_or_blank_side_makes_a_one_sided_row", "Прага;Чехия\n;Словакия\n  ;Унгария\nБратислава\n",
        { { "Прага", "Чехия", { 1, 1 }, { 1, 7 } }, { std::nullopt, "Словакия", {}, { 2, 2 } },
            { std::nullopt, "Унгария", {}, { 3, 4 } }, { "Братислава", std::nullopt, { 4, 1 } } },
        { first_row_kept } },
    { "empty_rows_are_skipped", "Рим;Италия\n\n;;\n\nБерн;Швейцария",
        { { "Рим", "Италия", { 1, 1 }, { 1, 5 } }, { "Берн", "Швейцария", { 5, 1 }, { 5, 6 } } },
        { first_row_kept } },
    { "windows_1251_semicolon_file_is_converted_with_a_warning",
        in_windows_1251("ляво;дясно\nСофия;България\nБелград;Сърбия\nБукурещ;Румъния\n"),
        { { "София", "България", { 2, 1 }, { 2, 7 } }, { "Белград", "Сърбия", { 3, 1 }, { 3, 9 } },
            { "Букурещ", "Румъния", { 4, 1 }, { 4, 9 } } },
        { { 1, 1, warning, "Windows-1251 и е прочетен като такъв" } } },
    { "windows_1251_too_short_for_the_detection", in_windows_1251("Котка;cat\n"),
        { { "Котка", "cat", { 1, 1 }, { 1, 7 } } }, { { 1, 1, warning, "Windows-1251" }, first_row_kept } },
    { "koi8_r_is_refused_and_named", std::string("\xF3\xCF\xC6\xC9\xD1;\xE2\xCF\xCC\xC7\xC1\xD2\xC9\xD1\n"),
        {}, { { 1, 1, refusal, "KOI8-R" } }, false },
    { "utf8_byte_order_mark_and_crlf", "\xEF\xBB\xBFТирана;Албания\r\nСкопие;\"Северна\r\nМакедония\"\r\n",
        { { "Тирана", "Албания", { 1, 1 }, { 1, 8 } },
            { "Скопие", "Северна\r\nМакедония", { 2, 1 }, { 2, 8 } } },
        { first_row_kept } },
    { "unclosed_quote_is_refused_where_it_opens", "Рим;Италия\n\"Варшава;Полша\n", {},
        { { 2, 1, refusal, "не е затворена" } }, false },
    { "quote_inside_an_unquoted_cell_is_refused", "Рим;Италия \"Рома\"\n", {},
        { { 1, 12, refusal, "оградете цялата клетка в кавички" } }, false },
    { "text_after_a_closing_quote_is_refused", "\"Рим\" град;Италия\n", {},
        { { 1, 6, refusal, "след затварящата кавичка" } }, false },
    { "without_title_read_without_one", "Рим;Италия\n", { { "Рим", "Италия", { 1, 1 }, { 1, 5 } } },
        { first_row_kept }, true, std::nullopt },
    { "extra_cells_are_warned_trailing_empty_ones_not", "Киев;Украйна;;;излишно;\nРига;Латвия;;;;\n",
        { { "Киев", "Украйна", { 1, 1 }, { 1, 6 } }, { "Рига", "Латвия", { 2, 1 }, { 2, 6 } } },
        { first_row_kept, { 1, 16, warning, "повече от четири клетки" } } },
    { "comma_file_with_a_semicolon_in_a_quoted_cell_of_its_second_row",
        "Дунав,Черно море\nМарица,\"Бяло; Егейско море\"\nРейн,Северно море\n",
        { { "Дунав", "Черно море", { 1, 1 }, { 1, 7 } },
            { "Марица", "Бяло; Егейско море", { 2, 1 }, { 2, 8 } },
            { "Рейн", "Северно море", { 3, 1 }, { 3, 6 } } },
        { first_row_kept } },
    { "a_cell_longer_than_any_text_is_refused_where_it_begins",
        "Рим;Италия\nДунав;\"" + std::string(authoring::max_text_characters + 1, 'a') + "\"\n", {},
        { { 2, 7, refusal, "клетката е по-дълга от 10000 знака" } }, false },
    { "an_open_quote_stops_the_reading_at_the_longest_text", "Рим;\"Италия\n" + std::string(20000, 'a'), {},
        { { 1, 5, refusal, "ако кавичката в началото ѝ не е затворена, затворете я" } }, false },
    { "more_rows_than_a_test_holds_stop_the_reading_there",
        [] {
            std::string text = "ляво;дясно\n";
            for (int i = 0; i <= content::max_expressions + 5; ++i)
                text += "л" + std::to_string(i) + ";д" + std::to_string(i) + "\n\n";
            return text + "\"";
        }(),
        {}, { { 2 * content::max_expressions + 2, 1, refusal, "таблицата има повече от 10922 реда" } },
        false },
    { "not_utf8_nor_windows_1251_is_refused", std::string("\xFF\xFEР\0и\0", 6), {},
        { { 1, 1, refusal, "UTF-16" } }, false },
};

class CsvSource : public testing::TestWithParam<CsvCase> { };

TEST_P(CsvSource, GivesRowsPlacesAndMessages)
{
    const CsvCase& c = GetParam();
    // Through the table of readers, which gives the sheet the title named.
    const authoring::Reading reading
        = authoring::read(authoring::Format::csv, c.text, { std::nullopt, c.title });
    const std::vector<Problem>& problems = reading.problems;
    const std::optional<authoring::Draft>& draft = reading.draft;
    // needs_title is expected exactly when the file is read and no title was given.
    EXPECT_EQ(reading.needs_title, c.read && !c.title);

    // Problems are matched in order and one to one, so an extra warning fails the count before any
    // message is compared.
    ASSERT_EQ(problems.size(), c.problems.size()) << (problems.empty() ? "" : problems[0].message);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].line, c.problems[i].line) << problems[i].message;
        EXPECT_EQ(problems[i].column, c.problems[i].column) << problems[i].message;
        EXPECT_EQ(problems[i].severity, c.problems[i].severity) << problems[i].message;
        EXPECT_NE(problems[i].message.find(c.problems[i].says), std::string::npos) << problems[i].message;
        // Every message ends with what to do, after a colon or semicolon.
        EXPECT_NE(problems[i].message.find_first_of(":;"), std::string::npos) << problems[i].message;
    }
    // A refusal leaves no draft; the remaining checks run only for cases that are read.
    ASSERT_EQ(draft.has_value(), c.read);
    if (!draft)
        return;
    // The draft carries the title it was given, or none.
    EXPECT_EQ(draft->title, c.title);
    ASSERT_EQ(draft->rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const authoring::DraftRow& row = draft->rows[i];
        const WantRow& want = c.rows[i];
        EXPECT_EQ(row.text[0], want.left);
        EXPECT_EQ(row.text[1], want.right);
        // The place of a missing side is skipped, so a one-sided row is checked only where it has
        // text.
        for (int side = 0; side < 2; ++side) {
            if (!row.text[side])
                continue;
            const Place at = side == 0 ? want.left_at : want.right_at;
            EXPECT_EQ(row.text_where[side].line, at.line) << "side " << side;
            EXPECT_EQ(row.text_where[side].column, at.column) << "side " << side;
        }
        // A row begins where its first cell does, an empty one too.
        EXPECT_EQ(row.where.line, (want.left ? want.left_at : want.right_at).line);
        EXPECT_EQ(row.where.column, 1);
        EXPECT_EQ(row.explanation.value_or(std::vector<std::string>()), want.explanation);
        EXPECT_EQ(row.explanation.has_value(), !want.explanation.empty());
        if (row.explanation) {
            EXPECT_EQ(row.explanation_where.line, want.explanation_at.line);
            EXPECT_EQ(row.explanation_where.column, want.explanation_at.column);
            ASSERT_EQ(row.explanation_line_where.size(), want.explanation.size());
            for (std::size_t k = 1; k < want.explanation.size(); ++k)
                EXPECT_EQ(row.explanation_line_where[k].line, want.explanation_at.line + static_cast<int>(k));
        }
        EXPECT_EQ(row.picture, want.picture);
    }
}

// zt::ByMeaning names each instance after its case's meaning.
INSTANTIATE_TEST_SUITE_P(Cases, CsvSource, testing::ValuesIn(cases), zt::ByMeaning());

using zt::square;

// A file named as a spreadsheet is read as one whatever its first cell
// holds; content decides only where the name says nothing (.txt, no
// extension). The XML formats' rows are in the XML readers' tests.
TEST(Formats, TheExtensionDecidesWhereItNamesAFormat)
{
    using authoring::Format;
    // A .csv or .tsv name, in any letter case, gives CSV even when the text looks like GIFT, TOML
    // or XML, and a .gift or .toml name gives its own format. For .txt or no extension the content
    // decides, and each row records the format that content is taken for.
    const std::vector<std::tuple<std::string, std::string, Format>> table = {
        { "::Дунав::,Черно море\nМарица,Бяло море\n", "reki.csv", Format::csv },
        { "title = Дунав,Черно море\n", "reki.CSV", Format::csv },
        { "[[pair]]\tx\n", "reki.tsv", Format::csv },
        { "<quiz>\n", "reki.csv", Format::csv },
        { "::Реки:: Свържете {=Дунав -> Черно море}\n", "reki.gift", Format::gift },
        { "title = \"Реки\"\n", "reki.gift", Format::gift },
        { "::Реки::\n", "reki.toml", Format::toml },
        { "ляво\tдясно\nВазов\tПод игото\n", "reki.toml", Format::toml },
        { "::Реки:: Свържете {=Дунав -> Черно море}\n", "reki.txt", Format::gift },
        { "ляво\tдясно\r\nВазов\tПод игото\r\n\r\nБотев\t\r\n", "poeti.txt", Format::csv },
        { "Вазов\tПод игото\n", "", Format::csv },
        { "Вазов\tПод игото\nБотев\n", "poeti.txt", Format::toml },
        { "title = \"Реки\"\n[[pair]]\nleft = \"a\tb\"\n", "reki.txt", Format::toml },
        { "title = \"Реки\"\n", "", Format::toml },
        { "Свържете {=Дунав -> Черно море}\n", "", Format::gift },
    };
    for (const auto& [text, path, format] : table)
        EXPECT_EQ(authoring::format_of(text, path), format) << path << ": " << text;

    // The same bytes as .txt and as .tsv are the same test.
    const std::string poets = "ляво\tдясно\nВазов\tПод игото\nБотев\tХаджи Димитър\nЯворов\tПесен на "
                              "песента ми\n\tТютюн\n";
    // Both readings use the same text, title and "/t" argument, so only the extension differs.
    const authoring::BuiltTest txt
        = authoring::read_source(poets, "poeti.txt", { std::nullopt, "Поети" }, "/t", square);
    const authoring::BuiltTest tsv
        = authoring::read_source(poets, "poeti.tsv", { std::nullopt, "Поети" }, "/t", square);
    // Only the .txt reading must succeed; the .tsv one must then build the same content.
    ASSERT_TRUE(txt.ok()) << txt.problems.front().message;
    zt::expect_same_content(txt.content, tsv.content);
}

// Whatever the format, a text longer than any a test shows, more rows than
// a list holds and a picture path with a line break (which no TOML source
// can name) are refused where they stand, and nothing is built.
TEST(Formats, SizesNoTestReachesAreRefusedWhereTheyStand)
{
    using authoring::Format;
    // One character over the limit. Each case expects the refusal's line:column followed by the
    // start of its message.
    const std::string long_text(authoring::max_text_characters + 1, 'a');
    std::string many_rows = "::Много::Свържете {\n";
    // i runs from 0 to max_expressions, so the question holds one row more than a list takes, and
    // its last row is on line max_expressions + 2.
    for (int i = 0; i <= content::max_expressions; ++i)
        many_rows += "=л" + std::to_string(i) + " -> д" + std::to_string(i) + "\n";
    many_rows += "}\n";
    const std::vector<std::tuple<Format, std::string, std::string>> table = {
        { Format::gift, "::Реки::Свържете {\n=Дунав -> Черно море\n=" + long_text + " -> Бяло море\n}\n",
            "3:2 текстът тук е 10001 знака" },
        { Format::toml, "title = \"Реки\"\ninstructions = \"" + long_text + "\"\n",
            "2:16 текстът тук е 10001 знака" },
        { Format::csv, "Дунав,Черно море\nМарица,\"Бяло море\n" + long_text + "\"\n",
            "2:8 клетката е по-дълга от 10000 знака" },
        { Format::gift, many_rows, "10924:1 тестът има 10923 реда" },
        { Format::csv, "Дунав,Черно море,,\"reki/\ndunav.png\"\n",
            "1:19 пътят на картината „reki/\\u000Adunav.png“" },
    };
    for (const auto& [format, text, want] : table) {
        authoring::Reading reading = authoring::read(format, text, { std::nullopt, "Т" });
        EXPECT_FALSE(reading.draft);
        const std::vector<Problem>& problems = reading.problems;
        // Warnings may come before the refusal, so the first refusal is searched for instead of
        // being taken from the front.
        const auto refusal = std::find_if(problems.begin(), problems.end(),
            [](const Problem& problem) { return problem.severity == Severity::refusal; });
        ASSERT_NE(refusal, problems.end()) << want;
        const std::string got
            = std::to_string(refusal->line) + ":" + std::to_string(refusal->column) + " " + refusal->message;
        EXPECT_TRUE(got.starts_with(want)) << got;
    }

    // As many rows as a list holds, and one fewer, are read in every format;
    // one more is refused.
    const auto rows = [](Format format, int n) {
        // GIFT rows sit inside one question's braces. CSV rows follow a headings row, so no data
        // row is spent on headings.
        std::string text = format == Format::gift ? "::Много::Свържете {\n" : "ляво;дясно\n";
        for (int i = 1; i <= n; ++i)
            text += format == Format::gift ? "=л" + std::to_string(i) + " -> д" + std::to_string(i) + "\n"
                                           : "л" + std::to_string(i) + ";д" + std::to_string(i) + "\n";
        return format == Format::gift ? text + "}\n" : text;
    };
    // For n = max_expressions - 1 and n = max_expressions a draft with exactly n rows is expected;
    // for max_expressions + 1 there is none.
    for (const Format format : { Format::gift, Format::csv })
        for (const int n :
            { content::max_expressions - 1, content::max_expressions, content::max_expressions + 1 }) {
            const authoring::Reading reading
                = authoring::read(format, rows(format, n), { std::nullopt, "Т" });
            EXPECT_EQ(reading.draft.has_value(), n <= content::max_expressions) << n << " rows";
            if (reading.draft) {
                EXPECT_EQ(reading.draft->rows.size(), static_cast<std::size_t>(n));
            }
        }
}

// Reads the text as if from a file named t.csv, so read_source chooses the CSV reader by its
// extension.
authoring::BuiltTest imported(std::string_view csv, const std::string& title)
{
    return authoring::read_source(csv, "t.csv", { std::nullopt, title }, "/t", square);
}

TEST(CsvImport, BuildsTheSamePackageAsTheTomlSource)
{
    // The quoted explanation spans two physical lines and becomes two explanation lines. The last
    // row's empty left cell matches the TOML pair that has only right.
    const authoring::BuiltTest csv = imported("ляво;дясно;обяснение;картина\r\n"
                                              "квадрат;четири равни страни;\"Всички ъгли са прави.\r\n"
                                              "Диагоналите са равни.\";kartinki/kvadrat.png\r\n"
                                              "триъгълник;три страни;;\r\n"
                                              "кръг;няма ъгли;;\r\n"
                                              "шестоъгълник;шест страни;;\r\n"
                                              ";пет страни;;\r\n",
        "Фигури");
    const authoring::BuiltTest toml
        = authoring::read_toml("title = \"Фигури\"\n"
                               "[[pair]]\nleft = \"квадрат\"\nright = \"четири равни "
                               "страни\"\n"
                               "explanation = [\"Всички ъгли са прави.\", \"Диагоналите "
                               "са равни.\"]\n"
                               "picture = \"kartinki/kvadrat.png\"\n"
                               "[[pair]]\nleft = \"триъгълник\"\nright = \"три страни\"\n"
                               "[[pair]]\nleft = \"кръг\"\nright = \"няма ъгли\"\n"
                               "[[pair]]\nleft = \"шестоъгълник\"\nright = \"шест "
                               "страни\"\n"
                               "[[pair]]\nright = \"пет страни\"\n",
            "/t", square);
    ASSERT_TRUE(csv.ok()) << authoring::located("figuri.csv", csv.problems.front());
    ASSERT_TRUE(toml.ok()) << authoring::located("figuri.toml", toml.problems.front());
    // The problem counts, the built content and the numbers of correct combinations must all
    // agree.
    EXPECT_EQ(csv.problems.size(), toml.problems.size());
    // Both must hold a picture at index 1 before content is compared, so a picture column that was
    // never read cannot pass as two equal empty slots.
    ASSERT_TRUE(csv.content.graphika[1] && toml.content.graphika[1]);
    zt::expect_same_content(csv.content, toml.content);
    EXPECT_EQ(csv.correct_combinations, toml.correct_combinations);
}

TEST(CsvImport, TheExampleSheetBuilds)
{
    // Every problem, warnings included, counts as a failure, so the example sheet must read
    // without any message.
    const authoring::BuiltTest source = imported(zt::example("import/stolici.csv"), "Столици на Европа");
    for (const Problem& p : source.problems)
        ADD_FAILURE() << authoring::located("stolici.csv", p);
    EXPECT_TRUE(source.ok());
    EXPECT_EQ(source.content.danni0.size(), 7u);
    EXPECT_EQ(source.content.danni1.size(), 8u);
    EXPECT_EQ(source.explanations, 3);
}

// The number of lines of a text as the reader counts them: LF, CR LF and a CR
// alone each end one.
int lines_of(std::string_view text)
{
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    return lines;
}

// Random mutations of the table's sources. ZOL_FUZZ_FILES sets how many; the
// seed is fixed, so a failure repeats. Whatever the bytes, the reader must
// not crash, every problem stands within the file, a refusal gives no
// draft, and every row it gives stands within the file.
TEST(CsvSourceFuzz, MutatedSheetsAreReadOrRefusedWithinTheFile)
{
    // Separators, quotes, each line ending, a byte order mark, lone high bytes, Cyrillic, a
    // headings row, a blank, a NUL byte and a run of empty cells. The NUL piece is built with an
    // explicit length, so it is not cut to nothing.
    constexpr std::array<std::string_view, 16> pieces = { ",", ";", "\t", "\"", "\"\"", "\n", "\r\n", "\r",
        "\xEF\xBB\xBF", "\xFF", "\xE0\xEE", "ж", "ляво;дясно\n", " ", std::string_view("\0", 1), ";;;;;" };
    // A fixed seed makes every run mutate in the same way, so a failing file repeats.
    std::mt19937 random(18);
    // 400 files unless ZOL_FUZZ_FILES gives another count.
    const int files = zt::count_from_environment("ZOL_FUZZ_FILES", 400);
    for (int n = 0; n < files; ++n) {
        // Each file starts from one of the table's texts and receives one to six edits.
        std::string text = cases[random() % cases.size()].text;
        const int edits = 1 + static_cast<int>(random() % 6);
        for (int e = 0; e < edits; ++e) {
            // The insertion point may be the very end; an empty text takes only position 0.
            const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
            switch (random() % 3) {
            case 0:
                text.insert(at, pieces[random() % pieces.size()]);
                break;
            case 1:
                // Erases 0 to 7 bytes, which can split a multibyte character; erase stops at the
                // end of the text.
                text.erase(at, random() % 8);
                break;
            default:
                // Copies up to 39 bytes of the text into itself, repeating the quotes and
                // separators it already has.
                text.insert(at, text.substr(random() % (text.size() + 1), random() % 40));
                break;
            }
        }
        std::vector<Problem> problems;
        // read_csv is called directly, without a title or the table of readers.
        const auto draft = authoring::read_csv(text, problems);
        const int lines = lines_of(text);
        bool refused = false;
        for (const Problem& p : problems) {
            // Every problem must lie within the file's lines as lines_of counts them, at column 1
            // or later.
            EXPECT_TRUE(p.line >= 1 && p.line <= lines && p.column >= 1) << p.message << "\n" << text;
            refused = refused || p.severity == Severity::refusal;
        }
        // A draft is given exactly when no problem is a refusal.
        EXPECT_EQ(draft.has_value(), !refused) << text;
        if (!draft)
            continue;
        for (const authoring::DraftRow& row : draft->rows)
            EXPECT_TRUE(row.where.line >= 1 && row.where.line <= lines && row.where.column >= 1) << text;
    }
}

} // namespace
