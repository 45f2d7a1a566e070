// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// GIFT files: what the reader makes of each piece of the format (names,
// escapes, formats, comments, several questions), where it says each text
// stands, and the located messages of the files it refuses. A seeded fuzz
// loop feeds it mutations of the same files (ZOL_FUZZ_FILES of them).
#include "authoring/gift_source.h"
#include "authoring/readers.h"
#include "authoring/source.h"
#include "authoring/text.h"
#include "draft_text.h"
#include "named_rows.h"
#include "support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using authoring::Draft;
using authoring::GiftOptions;
using authoring::Place;
using authoring::Problem;

using zt::at;
using zt::placed;
using zt::rows_of;
using zt::shown;

// One row of the GIFT table: a source, the options to read it with, and what must come out. Title,
// instructions and rows are written as places and text, so one string checks both: in the first
// row, "3:1 3:2 Дунав | 3:11 Черно море" is the row's "=" at column 1, "Дунав" at column 2 and,
// after "Дунав -> ", the right side at column 11, with columns counted in characters rather than
// bytes.
struct Case {
    const char* meaning;
    std::string source;
    int pick; // --question; 0: none
    const char* new_title; // --title; null: none
    bool read; // a Draft comes out
    // "line:column text" of the title, or "-" when the draft has none; left empty when no draft
    // comes out.
    std::string title;
    std::string instructions;
    // One string per draft row in file order: the row's place, the left side's place and text (or
    // "-" alone for a right-only row), then " | " and the right side's place and text ("-" when
    // there is none).
    std::vector<std::string> rows;
    // Each problem: its place and severity in full, then words of its message.
    std::vector<std::string> problems;
};
ZT_ROW_PRINTS_ITS_MEANING(Case)

const std::vector<Case>& cases()
{
    // Built once on first call and shared by GiftPiece and the fuzz loop below, which takes its
    // starting sources from these rows, so a new row also widens what gets fuzzed. Expected
    // problems are matched by position, so their order here must be the reader's order; a row with
    // pick 3 (the markdown one) chooses the third matching question, while 3 in "--question out of
    // range" exceeds the two there.
    static const std::vector<Case> table = {
        { "a name, a text and rows on lines of their own",
            "::Реки::Свържете реката с морето.\n{\n=Дунав -> Черно море\n  =Рейн->Северно море\n}\n", 0,
            nullptr, true, "1:3 Реки", "1:9 Свържете реката с морето.",
            { "3:1 3:2 Дунав | 3:11 Черно море", "4:3 4:4 Рейн | 4:10 Северно море" }, {} },
        { "no name: no title; rows on the line of the text", "Свържете. {=a -> b =c -> d}", 0, nullptr, true,
            "-", "1:1 Свържете.", { "1:12 1:13 a | 1:18 b", "1:20 1:21 c | 1:26 d" }, {} },
        { "each escape undone",
            "::Знаци \\: и \\\\::Текст \\{1\\} \\~ \\= \\# и\\nнов ред {=a\\=b -> c\\~d =e\\#f -> "
            "g\\{h\\} =x\\:y -> z\\\\w}",
            0, nullptr, true, "1:3 Знаци : и \\", "1:18 Текст {1} ~ = # и\nнов ред",
            { "1:51 1:52 a=b | 1:60 c~d", "1:65 1:66 e#f | 1:74 g{h}", "1:81 1:82 x:y | 1:90 z\\w" }, {} },
        { "an escaped line break inside an expression is kept", "Т {=a\\nb -> c}", 0, nullptr, true, "-",
            "1:1 Т", { "1:4 1:5 a\nb | 1:13 c" }, {} },
        { "an unknown escape stays as written", "Т {=a\\t -> c}", 0, nullptr, true, "-", "1:1 Т",
            { "1:4 1:5 a\\t | 1:12 c" }, {} },
        { "= -> RIGHT is a right-only row", "Т {=a -> b =c -> d = -> e}", 0, nullptr, true, "-", "1:1 Т",
            { "1:4 1:5 a | 1:10 b", "1:12 1:13 c | 1:18 d", "1:20 - | 1:25 e" }, {} },
        { "a row splits at its first arrow", "Т {=a -> b -> c}", 0, nullptr, true, "-", "1:1 Т",
            { "1:4 1:5 a | 1:10 b -> c" }, {} },
        { "an expression across two lines is one line", "Т {\n=много\n  дълго -> c\n}", 0, nullptr, true, "-",
            "1:1 Т", { "2:1 2:2 много дълго | 3:12 c" }, {} },
        { "the lines of a text stay lines", "::Т::Първи ред,\n   втори ред. {=a -> b}", 0, nullptr, true,
            "1:3 Т", "1:6 Първи ред,\nвтори ред.", { "2:16 2:17 a | 2:22 b" }, {} },
        { "text after the braces belongs to the text", "Свържете {=a -> b} по двойки.", 0, nullptr, true, "-",
            "1:1 Свържете по двойки.", { "1:11 1:12 a | 1:17 b" }, {} },
        { "[html]: tags dropped, entities decoded, paragraphs and <br> make lines",
            "::Т::[html]<p>Свържете <b>града</b> &amp; "
            "реката</p>\n<p>Второ&nbsp;изречение<br/>&#1041;&#x411; "
            "&#39;x&#39; &quot;y&quot; &lt;z&gt;</p>{=<i>Русе</i> -> Дунав &amp; Лом}",
            0, nullptr, true, "1:3 Т", "1:12 Свържете града & реката\nВторо изречение\nББ 'x' \"y\" <z>",
            { "2:84 2:85 Русе | 2:100 Дунав & Лом" }, {} },
        { "[markdown], [moodle] and [plain] leave the text as written",
            "[markdown]Свържете **града** {=a -> b}\n\n[moodle]Т1 {=c -> d}\n\n[plain]<b>Т2</b> {=e -> f}", 3,
            nullptr, true, "-", "5:8 <b>Т2</b>", { "5:19 5:20 e | 5:25 f" }, {} },
        { "a marker at the start of a side gives that side's format",
            "::Т::Свържете. {=[html]<b>Гърция</b> -> Атина =Италия -> [html]Рим &amp; Ватикан\n"
            "=[plain]<i>Испания</i> -> [markdown]**Мадрид** =обем -> [html] m<sup>3</sup>}",
            0, nullptr, true, "1:3 Т", "1:6 Свържете.",
            { "1:17 1:24 Гърция | 1:41 Атина", "1:47 1:48 Италия | 1:64 Рим & Ватикан",
                "2:1 2:9 <i>Испания</i> | 2:37 **Мадрид**", "2:48 2:49 обем | 2:64 m3" },
            { "2:64: внимание: горен или долен индекс в израз" } },
        { "a side's marker overrides the question's [html]",
            "[html]<p>Свържете</p> {=[plain]a<b> -> b&amp;c =<i>d</i> -> e}", 0, nullptr, true, "-",
            "1:7 Свържете", { "1:24 1:32 a<b> | 1:40 b&c", "1:48 1:49 d | 1:61 e" }, {} },
        { "comment and category lines are skipped",
            "// коментар\n$CATEGORY: $course$/Реки\n\n  // още\n::Т::Текст {\n// вътре\n=a -> b\n}\n", 0,
            nullptr, true, "5:3 Т", "5:6 Текст", { "7:1 7:2 a | 7:7 b" }, {} },
        { "a byte-order mark takes no column", "\xEF\xBB\xBF::Т::Текст {=a -> b}", 0, nullptr, true, "1:3 Т",
            "1:6 Текст", { "1:13 1:14 a | 1:19 b" }, {} },
        { "lines ending in CR LF", "::Т::Текст\r\n{\r\n=a -> b\r\n}\r\n", 0, nullptr, true, "1:3 Т",
            "1:6 Текст", { "3:1 3:2 a | 3:7 b" }, {} },
        { "--title replaces the name", "::Т::Текст {=a -> b}", 0, "Реки и морета", true, "1:1 Реки и морета",
            "1:6 Текст", { "1:13 1:14 a | 1:19 b" }, {} },
        { "feedback is dropped with one warning at its first #", "Т {=a -> b #добре =c -> d ####общо}", 0,
            nullptr, true, "-", "1:1 Т", { "1:4 1:5 a | 1:10 b", "1:19 1:20 c | 1:25 d" },
            { "1:12: внимание: обратната връзка след „#“ се пропуска" } },
        { "a question of another kind is skipped with a warning",
            "::Избор::Кое? {=a ~b}\n\n::Вярно::Земята е кръгла {T}\n\n::Т::Текст {=a -> b}", 0, nullptr, true,
            "5:3 Т", "5:6 Текст", { "5:13 5:14 a | 5:19 b" },
            { "1:1: внимание: 2 въпроса не са за съответствие и се пропускат: "
              "тестът се прави от въпрос за съответствие; ако някой трябва да е такъв, запишете отговорите "
              "на въпроса като { =ляво -> дясно =ляво -> дясно }" } },
        { "several matching questions without --question: one line each",
            "::Столици::Свържете. {=България -> София}\n\n// друг\n::Избор::Кое? {=a ~b}\n\nБез име {=c -> "
            "d}\n",
            0, nullptr, false, "", "", {},
            { "4:1: внимание: 1 въпрос не е за съответствие",
                "1:1: грешка: въпрос 1 „Столици“ (ред 1): във файла има 2 въпроса за съответствие, а тестът "
                "се прави от един: изберете го с --question 1",
                "6:1: грешка: въпрос 2 „Без име“ (ред 6): във файла има 2 въпроса за съответствие, а тестът "
                "се "
                "прави от един: изберете го с --question 2" } },
        { "--question picks among the matching questions only",
            "::Столици::Свържете. {=България -> София}\n\n::Избор::Кое? {=a ~b}\n\n::Реки::Р {=c -> d}\n", 2,
            nullptr, true, "5:3 Реки", "5:9 Р", { "5:12 5:13 c | 5:18 d" },
            { "3:1: внимание: 1 въпрос не е за съответствие" } },
        { "--question out of range", "::А::Т {=a -> b}\n\n::Б::Т {=c -> d}\n", 3, nullptr, false, "", "", {},
            { "1:1: грешка: --question 3, а във файла има 2 въпроса за съответствие: изберете номер от 1 до "
              "2" } },
        { "no matching question", "::Избор::Кое? {=a ~b}\n", 0, nullptr, false, "", "", {},
            { "1:1: внимание: 1 въпрос не е за съответствие",
                "1:1: грешка: във файла няма въпрос за съответствие" } },
        { "an empty file", "", 0, nullptr, false, "", "", {},
            { "1:1: грешка: във файла няма въпрос за съответствие" } },
        { "a blank line inside the braces is where the question was cut",
            "::Т::Текст {\n=a -> b\n\n=c -> d\n}\n", 0, nullptr, false, "", "", {},
            { "3:1: грешка: празен ред между „{“ на ред 1 и „}“ на ред 5: в GIFT празният ред разделя "
              "въпросите и въпросът се прекъсва тук; махнете празния ред" } },
        { "an unclosed brace", "::Т::Текст {\n=a -> b\n=c -> d\n", 0, nullptr, false, "", "", {},
            { "1:12: грешка: „{“ не е затворена до края на файла: добавете „}“ след последния отговор" } },
        { "an unclosed brace before the next question", "::Т::Текст {\n=a -> b\n\n::Б::Т {=c -> d}\n", 0,
            nullptr, false, "", "", {},
            { "1:12: грешка: „{“ не е затворена преди празния ред на ред 3: затворете отговорите с „}“" } },
        { "a closing brace without an opening one", "Текст =a -> b}", 0, nullptr, false, "", "", {},
            { "1:14: грешка: „}“ без „{“ преди нея" } },
        { "a name without its closing ::", "::Т Текст {=a -> b}", 0, nullptr, false, "", "", {},
            { "1:1: грешка: името на въпроса започва с „::“, но не завършва с „::“" } },
        { "a superscript in HTML is warned, the text kept on the line",
            "::Т::[html]Свържете. {=площ -> m<sup>2</sup> =обем -> m3}", 0, nullptr, true, "1:3 Т",
            "1:12 Свържете.", { "1:23 1:24 площ | 1:32 m2", "1:46 1:47 обем | 1:55 m3" },
            { "1:32: внимание: горен или долен индекс в израз" } },
        { "an answer with neither side", "Т {=a -> b = -> }", 0, nullptr, true, "-", "1:1 Т",
            { "1:4 1:5 a | 1:10 b", "1:12 - | -" },
            { "1:12: грешка: отговор без ляв и без десен текст: допишете ги или махнете „= ->“" } },
        { "a file in Windows-1251",
            "::\xD0\xE5\xEA\xE8::\xD1\xE2\xFA\xF0\xE6\xE5\xF2\xE5 \xE2\xF1\xFF\xEA\xE0 \xF0\xE5\xEA\xE0 \xF1 "
            "\xEC\xEE\xF0\xE5\xF2\xEE, \xE2 \xEA\xEE\xE5\xF2\xEE \xF1\xE5 \xE2\xEB\xE8\xE2\xE0. "
            "{=\xC4\xF3\xED\xE0\xE2 -> \xD7\xE5\xF0\xED\xEE \xEC\xEE\xF0\xE5 =\xD0\xE5\xE9\xED -> "
            "\xD1\xE5\xE2\xE5\xF0\xED\xEE \xEC\xEE\xF0\xE5}",
            0, nullptr, false, "", "", {},
            { "1:3: грешка: файлът не е в UTF-8, а изглежда в Windows-1251" } },
    };
    // A reference to the function-local static, which lives until the program ends, so callers may
    // keep it.
    return table;
}

// Each piece of the format, a test of its own, named by what it shows.
class GiftPiece : public testing::TestWithParam<Case> { };

// Reads each row's source through authoring::read, then checks whether a draft exists, its title,
// instructions and rows as placed strings, and the problems in order.
TEST_P(GiftPiece, ReadsAsItsRowSays)
{
    const Case& c = GetParam();
    // A pick of 0 and a null new_title leave the options at their defaults, so only rows that name
    // --question or --title set them.
    GiftOptions options;
    if (c.pick != 0)
        options.question = c.pick;
    if (c.new_title)
        options.title = c.new_title;
    // Through the table of readers, which gives the title named.
    const authoring::Reading reading = authoring::read(authoring::Format::gift, c.source, options);
    const std::vector<Problem>& problems = reading.problems;
    const std::optional<Draft>& draft = reading.draft;
    // ASSERT ends the case on a mismatch, so the draft is dereferenced below only when the row
    // expects one and one came out.
    ASSERT_EQ(draft.has_value(), c.read);
    if (draft) {
        EXPECT_EQ(placed(draft->title, draft->title_where), c.title);
        EXPECT_EQ(placed(draft->instructions, draft->instructions_where), c.instructions);
        EXPECT_EQ(rows_of(*draft), c.rows);
    }
    // The count must match exactly, so an extra or missing problem fails even when every listed
    // prefix matches.
    ASSERT_EQ(problems.size(), c.problems.size());
    // Only a prefix is compared, so a row may stop after the first words of a long message; the
    // full text is printed on failure.
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_TRUE(shown(problems[i]).starts_with(c.problems[i])) << shown(problems[i]);
}

// Each row of cases() becomes one test, named through zt::ByMeaningWords.
INSTANTIATE_TEST_SUITE_P(GiftSource, GiftPiece, testing::ValuesIn(cases()), zt::ByMeaningWords());

// The one conversion of HTML every reader uses: the text, and what the
// text cannot keep (raised or lowered text, pictures with their alt text,
// a style sheet dropped).
TEST(GiftSource, HtmlAsPlainText)
{
    // The defaults let most rows give only the HTML and the text expected from it.
    struct Row {
        std::string html;
        std::string text;
        bool raised_or_lowered = false;
        std::vector<std::pair<std::string, std::string>> images = {};
        bool style_sheet = false;
    };
    // Worked cases: runs of spaces, tabs and line breaks shrink to one space and are trimmed,
    // while a tag between "раз" and "ни" joins them without one; "&unknown;", "&#0;", a surrogate
    // "&#xD800;", an out-of-range number and an unterminated "&mdash" all stay as written; a <sup>
    // holding only a space is not counted as raised text; alt text is trimmed and decoded, and an
    // unquoted src keeps its trailing "/".
    const std::vector<Row> table = {
        { "<p>a</p>\n<p>b</p>", "a\nb" },
        { "  много   <i>раз</i>ни\n\tинтервали ", "много разни интервали" },
        { "a<br>b<BR />c", "a\nb\nc" },
        { "a<br><br>b", "a\n\nb" },
        { "<ul><li>едно</li><li>две</li></ul>", "едно\nдве" },
        { "<table><tr><td>ляво</td><td>дясно</td></tr></table>", "ляво\nдясно" },
        { "&amp;&lt;&gt;&quot;&#39;&apos;&nbsp;x", "&<>\"'' x" },
        { "&#1046;&#x436;&#X416;", "ЖжЖ" },
        { "Ботев&mdash;поет &hellip; &laquo;a&raquo; &euro;&deg;&times;&sup2;", "Ботев—поет … «a» €°×²" },
        { "&unknown; &#0; &#xD800; &#99999999; & a &mdash",
            "&unknown; &#0; &#xD800; &#99999999; & a &mdash" },
        { "a < b", "a < b" },
        { "<!-- <b>x</b> -->y<!DOCTYPE html>", "y" },
        { "<script>document.write('x')</script>z", "z" },
        { "m<sup>2</sup>", "m2", true },
        { "H<SUB>2</SUB>O", "H2O", true },
        { "a<sup> </sup>b", "a b" },
        { "<img src=\"k.png\" alt=\" кръг \">Кръг", "Кръг", false, { { "k.png", "кръг" } } },
        { "<IMG SRC='a&amp;b.png'><img alt=\"Ботев&mdash;поет\" src=x.gif/>", "", false,
            { { "a&b.png", "" }, { "x.gif/", "Ботев—поет" } } },
        { "<style>@import url(\"/dev/zero\"); p { x: y }</style>Дунав<STYLE>", "Дунав", false, {}, true },
        { "<link rel=\"stylesheet\" href=\"/dev/zero\">Искър", "Искър", false, {}, true },
    };
    for (const Row& row : table) {
        const authoring::PlainText plain = authoring::html_as_plain_text(row.html);
        EXPECT_EQ(plain.text, row.text) << row.html;
        // several_lines is expected exactly when the converted text holds a line break, so no row
        // sets it by hand.
        EXPECT_EQ(plain.several_lines, row.text.find('\n') != std::string::npos) << row.html;
        EXPECT_EQ(plain.raised_or_lowered, row.raised_or_lowered) << row.html;
        // Flattened into (source, alt) pairs in the order found, so the comparison checks order as
        // well as content.
        std::vector<std::pair<std::string, std::string>> images;
        for (const authoring::HtmlImage& image : plain.images)
            images.emplace_back(image.source, image.alt);
        EXPECT_EQ(images, row.images) << row.html;
        EXPECT_EQ(plain.style_sheet, row.style_sheet) << row.html;
    }
}

TEST(GiftSource, TheExampleReads)
{
    std::vector<Problem> problems;
    // Read with default options ({}), so the file must hold exactly one matching question for a
    // draft to come out.
    const std::optional<Draft> draft = authoring::read_gift(zt::example("import/reki.gift"), problems, {});
    ASSERT_TRUE(draft);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(placed(draft->title, draft->title_where), "6:3 Реки и морета");
    EXPECT_EQ(placed(draft->instructions, draft->instructions_where),
        "6:18 Свържете всяка река с морето, в което се влива.\nЕдно от моретата не е на нито една от "
        "реките.");
    const std::vector<std::string> rows = rows_of(*draft);
    // Eight rows; the last, at 16:5, has no left side and so is printed as "-".
    ASSERT_EQ(rows.size(), 8U);
    EXPECT_EQ(rows.front(), "9:5 9:6 Дунав | 9:15 Черно море");
    EXPECT_EQ(rows.back(), "16:5 - | 16:10 Червено море");
}

using zt::no_picture;

// Reads a GIFT text and, only when a draft comes out, builds it into the same BuiltTest, so
// reading problems and building problems end up in one list with reading's first.
authoring::BuiltTest imported(const std::string& gift)
{
    authoring::BuiltTest source;
    std::optional<Draft> draft = authoring::read_gift(gift, source.problems, {});
    if (draft)
        authoring::build(std::move(*draft), source, "/t", no_picture);
    return source;
}

// A GIFT file and the TOML it stands for must be refused alike and, once the expression is fixed,
// must build the same content.
TEST(GiftSource, BuildsTheSamePackageAsTheTomlItStandsFor)
{
    const authoring::BuiltTest gift
        = imported("// Реки\n::Реки и морета::[html]<p>Свържете всяка река</p><p>с "
                   "морето &amp; &quot;залива&quot;.</p>\n{\n=Дунав -> Черно "
                   "море\n=Рейн -> Северно\\nморе\n=Нил -> Средиземно море\n= -> "
                   "Червено море\n}\n");
    const authoring::BuiltTest toml
        = authoring::read_toml("title = \"Реки и морета\"\n"
                               "instructions = \"\"\"\nСвържете всяка река\nс "
                               "морето & \\\"залива\\\".\"\"\"\n"
                               "[[pair]]\nleft = \"Дунав\"\nright = \"Черно море\"\n"
                               "[[pair]]\nleft = \"Рейн\"\nright = \"Северно\\nморе\"\n"
                               "[[pair]]\nleft = \"Нил\"\nright = \"Средиземно море\"\n"
                               "[[pair]]\nright = \"Червено море\"\n",
            "/t", no_picture);
    // An escaped line break in an expression is refused as in TOML, at its
    // place in each file and in the words of each.
    ASSERT_EQ(gift.problems.size(), 1U);
    ASSERT_EQ(toml.problems.size(), 1U);
    // rfind with start 0 only matches at position 0, so this and the next line are prefix tests.
    EXPECT_EQ(gift.problems[0].message.rfind("десният израз съдържа нов ред", 0), 0U)
        << gift.problems[0].message;
    EXPECT_EQ(toml.problems[0].message.rfind("стойността на „right“ съдържа нов ред", 0), 0U);
    EXPECT_EQ(at({ gift.problems[0].line, gift.problems[0].column }), "5:10");

    // The same question with the escape removed and everything on one line, so places differ from
    // the TOML while the content must not.
    const authoring::BuiltTest fixed
        = imported("::Реки и морета::[html]<p>Свържете всяка река</p><p>с "
                   "морето &amp; &quot;залива&quot;.</p>{=Дунав -> Черно море "
                   "=Рейн -> Северно море =Нил -> Средиземно море = -> Червено море}");
    const authoring::BuiltTest same
        = authoring::read_toml("title = \"Реки и морета\"\n"
                               "instructions = \"\"\"\nСвържете всяка река\nс "
                               "морето & \\\"залива\\\".\"\"\"\n"
                               "[[pair]]\nleft = \"Дунав\"\nright = \"Черно море\"\n"
                               "[[pair]]\nleft = \"Рейн\"\nright = \"Северно море\"\n"
                               "[[pair]]\nleft = \"Нил\"\nright = \"Средиземно море\"\n"
                               "[[pair]]\nright = \"Червено море\"\n",
            "/t", no_picture);
    ASSERT_TRUE(fixed.ok()) << authoring::located("r.gift", fixed.problems.front());
    ASSERT_TRUE(same.ok()) << authoring::located("r.toml", same.problems.front());
    EXPECT_TRUE(fixed.problems.empty() && same.problems.empty());
    zt::expect_same_content(fixed.content, same.content);
    // The fixed file has three rows with both sides and one right-only row, and three is the count
    // expected here.
    EXPECT_EQ(fixed.correct_combinations, 3);
}

// A rule broken in a GIFT file is reported where the file breaks it.
TEST(GiftSource, TheRulesSpeakOfPlacesInTheGiftFile)
{
    // Both rows have the right side "x"; the second is "  =b -> x", where "=" sits at column 3 and
    // "x" at column 9, so 4:9 below names the repeated side rather than the first one.
    const authoring::BuiltTest source = imported("::Т::Текст\n{\n  =a -> x\n  =b -> x\n}\n");
    ASSERT_FALSE(source.ok());
    const Problem& problem = source.problems.front();
    EXPECT_EQ(at({ problem.line, problem.column }), "4:9") << problem.message;
    EXPECT_NE(problem.message.find("„x“"), std::string::npos) << problem.message;
}

// Whatever the text, the reader ends and every place it names stands inside
// the file.
TEST(GiftSource, FuzzedFilesAreReadOrRefusedWithLocatedMessages)
{
    // The NUL token is built with an explicit length because a string_view from the literal "\0"
    // alone would stop at the NUL and be empty.
    static constexpr std::array<std::string_view, 24> tokens = { "{", "}", "=", "~", "#", "->", "::", "\\",
        "\n", "\n\n", "\r\n", "[html]", "<p>", "&amp;", "&#", "//", "$CATEGORY:", " ", "ж", "\xff",
        "\xEF\xBB\xBF", "####", "= -> ", std::string_view("\0", 1) };
    // A fixed seed makes every run feed the same mutated files, so a failure repeats.
    std::mt19937 random(18);
    // Uniform in [0, n-1]; each call below passes a constant or a size plus one, so n is at least
    // one.
    const auto pick
        = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    // The number of mutated files comes from ZOL_FUZZ_FILES, with 400 passed as the fallback.
    const int files = zt::count_from_environment("ZOL_FUZZ_FILES", 400);
    for (int f = 0; f < files; ++f) {
        std::string text = cases()[pick(cases().size())].source;
        // One to four edits per file, each an insert of a token, an erase or a self-copy.
        for (int e = 1 + static_cast<int>(pick(4)); e > 0; --e) {
            // Any position from 0 to the size, so an edit may also land at the very end.
            const std::size_t where = text.empty() ? 0 : pick(text.size() + 1);
            switch (pick(3)) {
            case 0:
                text.insert(where, tokens[pick(tokens.size())]);
                break;
            case 1:
                // Erases one to six bytes; erase clamps the count at the end of the text, and at
                // the end itself it removes nothing.
                text.erase(where, 1 + pick(6));
                break;
            default:
                // Copies up to 11 bytes from a random start back into the text, repeating pieces
                // of real syntax; substr from the end gives an empty piece.
                text.insert(where, text.substr(pick(text.size() + 1), pick(12)));
            }
        }
        GiftOptions options;
        // One run in three passes --question, from 0 to 3, so zero and out-of-range picks are
        // fuzzed as well.
        if (pick(3) == 0)
            options.question = static_cast<int>(pick(4));
        std::vector<Problem> problems;
        const std::optional<Draft> draft = authoring::read_gift(text, problems, options);
        // Lines are counted by LF alone, and columns are only checked to be at least 1, so this is
        // a looser bound than a check against each line's length.
        const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        const auto inside
            = [&](const Place& place) { return place.line >= 1 && place.line <= lines && place.column >= 1; };
        for (const Problem& problem : problems)
            ASSERT_TRUE(inside({ problem.line, problem.column })) << shown(problem) << "\n" << text;
        // With no draft, at least one problem must be a refusal, so the reader never drops a file
        // silently with warnings alone.
        if (!draft) {
            ASSERT_TRUE(std::any_of(problems.begin(), problems.end(), [](const Problem& p) {
                return p.severity == authoring::Severity::refusal;
            })) << text;
            continue;
        }
        // A draft's own places, those of the title, the instructions and every row with both its
        // sides, must also lie inside the file.
        ASSERT_TRUE(inside(draft->title_where) && inside(draft->instructions_where)) << text;
        for (const authoring::DraftRow& row : draft->rows)
            ASSERT_TRUE(inside(row.where) && inside(row.text_where[0]) && inside(row.text_where[1])) << text;
    }
}

} // namespace
