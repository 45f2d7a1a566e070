// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The readers of the XML formats: a question bank's export and the
// interchange format's items (2.1 and 3.0). What each reader makes of each
// piece of its format, where it says each text stands, the located messages
// of what it refuses, and that what it reads builds the package its TOML
// would. A seeded fuzz loop feeds them mutations of the same files
// (ZOL_FUZZ_FILES of them).
#include "authoring/gift_source.h"
#include "authoring/source.h"
#include "authoring/xml/moodle_source.h"
#include "authoring/xml/qti_source.h"
#include "authoring/xml/readers.h"
#include "draft_text.h"
#include "named_rows.h"
#include "support.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace {

using authoring::Draft;
using authoring::Format;
using authoring::Problem;
using zt::placed;
using zt::rows_of;
using zt::shown;

// A file read as the programs read it: through the table of readers, with
// the rows the XML readers add.
std::optional<Draft> read_xml(Format format, std::string_view text, std::vector<Problem>& problems,
    const authoring::ImportOptions& options)
{
    authoring::Reading reading = authoring::read(format, text, options);
    // Problems are appended, not assigned, so a caller may pass a list that already holds problems
    // and keep them; built() relies on this when it passes the BuiltTest's own list.
    problems.insert(problems.end(), reading.problems.begin(), reading.problems.end());
    // The draft is moved out of the local reading, which is dropped on return; when the reader
    // refuses the file, the draft has no value, as in the rows whose read is false.
    return std::move(reading.draft);
}

// A question bank's file: the declaration on line 1, <quiz> on line 2, the
// questions from line 3.
std::string quiz(const std::string& questions)
{
    // Each question text passed in ends with a newline, as matching() does, so </quiz> stands on a
    // line of its own and the line numbers the table expects stay as given.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
}

// A matching question on lines 3 and on: its name on line 4, its text on
// line 5, then the subquestions as given.
std::string matching(const std::string& name, const std::string& subquestions)
{
    return "<question type=\"matching\">\n<name><text>" + name
        + "</text></name>\n<questiontext "
          "format=\"html\"><text><![CDATA[<p>Свържете.</p>]]></text></questiontext>\n"
        + subquestions + "</question>\n";
}

std::string sub(const std::string& left, const std::string& right, const std::string& files = {})
{
    // The left text starts at column 34, after the 33 characters of the opening tags, or at 43
    // inside CDATA. Columns count characters, not bytes: after "Дунав" (5 letters) come </text>
    // and <answer><text>, 21 characters, so the answer stands at 34 + 5 + 21 = 60, as in "6:60
    // Черно море".
    return "<subquestion format=\"html\"><text>" + left + "</text>" + files + "<answer><text>" + right
        + "</text></answer></subquestion>\n";
}

// A 1 × 1 PNG, in base64.
const std::string dot_png
    = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

// A subquestion on one line that is a picture of a circle, "k.png", whose
// base64 text (from column 142) is given.
std::string circle(const std::string& base64)
{
    // The alt text "кръг" becomes the left expression, so rows built with circle() read "6:43
    // кръг", the first column inside the CDATA section.
    return sub("<![CDATA[<img src=\"@@PLUGINFILE@@/k.png\" alt=\"кръг\">]]>", "няма ъгли",
        "<file name=\"k.png\" path=\"/\" encoding=\"base64\">" + base64 + "</file>");
}

// Base64 as exporters write it: lines of 76 characters, each break as given.
std::string wrapped(const std::string& base64, const std::string& line_break)
{
    std::string text;
    for (std::size_t i = 0; i < base64.size(); i += 76)
        text += (i == 0 ? "" : line_break) + base64.substr(i, 76);
    return text;
}

// An item of the interchange format, version 2.1: the root on line 2, the
// correct response from line 3, the interaction on the line after it.
std::string item21(const std::string& correct, const std::string& left, const std::string& right,
    const std::string& more = {})
{
    // The correct response is expected to end in a newline, as rivers_correct does; otherwise the
    // interaction shares a line with </responseDeclaration>. With it, the prompt text starts at
    // 5:67, after <itemBody>, the interaction's tag and <prompt>. Each match set opens a line, the
    // left set on 6 and the right set on 7, and the first choice of each stands at column 17.
    return "<?xml version=\"1.0\"?>\n"
           "<assessmentItem xmlns=\"http://www.imsglobal.org/xsd/imsqti_v2p1\" identifier=\"i\" "
           "title=\"Реки\">"
           "<responseDeclaration identifier=\"RESPONSE\" cardinality=\"multiple\" "
           "baseType=\"directedPair\">\n"
        + correct + "</responseDeclaration>\n<itemBody><matchInteraction responseIdentifier=\"RESPONSE\">"
        + "<prompt>Свържете <b>реката</b> с морето.</prompt>\n<simpleMatchSet>" + left
        + "</simpleMatchSet>\n<simpleMatchSet>" + right + "</simpleMatchSet></matchInteraction>" + more
        + "</itemBody></assessmentItem>\n";
}

// There are two left choices, D and R, and three right ones, B, N and C. rivers_correct pairs D
// with B and R with N, so C is in no pair and reads as a row with no left expression.
const std::string rivers_left = "<simpleAssociableChoice identifier=\"D\">Дунав</simpleAssociableChoice>"
                                "<simpleAssociableChoice identifier=\"R\">Рейн</simpleAssociableChoice>";
const std::string rivers_right
    = "<simpleAssociableChoice identifier=\"B\">Черно море</simpleAssociableChoice>"
      "<simpleAssociableChoice identifier=\"N\">Северно море</simpleAssociableChoice>"
      "<simpleAssociableChoice identifier=\"C\">Каспийско море</simpleAssociableChoice>";
const std::string rivers_correct
    = "<correctResponse><value>D B</value><value>R N</value></correctResponse>\n";

// One row of the reader's table: the source is read in the format given, and what comes out is
// compared with the other fields as text.
struct Case {
    const char* meaning;
    Format format;
    std::string source;
    int pick; // --question; 0: none
    bool read; // a Draft comes out
    // Title and instructions are written as "line:column text", the place where the reader says
    // the text stands; both are empty when no draft comes out.
    std::string title;
    std::string instructions;
    // One string for each row: the row's own place, the left expression's place and text, a bar,
    // then the right expression's place and text; "-" stands for a row with no left expression.
    // For the interchange format, the row's and the left's places are both the start of the left
    // choice element.
    std::vector<std::string> rows;
    // Each problem: its place and severity in full, then words of its message.
    std::vector<std::string> problems;
};
ZT_ROW_PRINTS_ITS_MEANING(Case)

const std::vector<Case>& cases()
{
    // A function-local static, built once on first use and shared by the parameterised test below
    // and by the fuzz loop, which takes its sources from these rows.
    static const std::vector<Case> table = {
        // A question bank's XML.
        { "a matching question: its name, its text and its subquestions", Format::moodle_xml,
            quiz(matching(
                "Реки", sub("<![CDATA[<p>Дунав</p>]]>", "Черно море") + sub("Рейн", "Северно море"))),
            0, true, "4:13 Реки", "5:44 Свържете.",
            { "6:1 6:43 Дунав | 6:79 Черно море", "7:1 7:34 Рейн | 7:59 Северно море" }, {} },
        { "HTML as escaped text and as CDATA, entities read", Format::moodle_xml,
            quiz(matching("А &amp; Б",
                sub("&lt;b&gt;Тиса&lt;/b&gt; &amp;amp; Драва", "Дунав &lt;&gt;")
                    + sub("<![CDATA[ Морава&nbsp;<i>р.</i> ]]>", " <![CDATA[a <b> c]]> "))),
            0, true, "4:13 А & Б", "5:44 Свържете.",
            { "6:1 6:34 Тиса & Драва | 6:94 Дунав <>", "7:1 7:44 Морава р. | 7:100 a <b> c" }, {} },
        { "one answer correct for two subquestions is refused at the second", Format::moodle_xml,
            quiz(matching("Р", sub("Дунав", "Черно море") + sub("Днепър", " Черно море"))), 0, true, "4:13 Р",
            "5:44 Свържете.", { "6:1 6:34 Дунав | 6:60 Черно море" },
            { "7:62: грешка: отговорът „Черно море“ е верен и за подвъпроса на ред 6: в теста всеки десен "
              "израз "
              "е верен само за един ляв" } },
        { "a subquestion without a text is a right expression alone; an empty one is nothing",
            Format::moodle_xml,
            quiz(matching(
                "Р", sub("Дунав", "Черно море") + sub("", "Бяло море") + sub("<![CDATA[<p> </p>]]>", ""))),
            0, true, "4:13 Р", "5:44 Свържете.",
            { "6:1 6:34 Дунав | 6:60 Черно море", "7:1 - | 7:55 Бяло море" }, {} },
        { "a subquestion that is only a picture takes its alt text, and carries the picture",
            Format::moodle_xml,
            quiz(matching("Ф",
                sub("<![CDATA[<img src=\"@@PLUGINFILE@@/%D0%BA.png\" alt=\"кръг\">]]>", "няма ъгли",
                    "<file name=\"к.png\" path=\"/\" encoding=\"base64\">" + dot_png + "</file>")
                    + sub("квадрат", "четири ъгъла"))),
            0, true, "4:13 Ф", "5:44 Свържете.",
            { "6:1 6:43 кръг | 6:264 няма ъгли", "7:1 7:34 квадрат | 7:62 четири ъгъла" }, {} },
        { "a picture's base64 wrapped at 76 columns is read as one", Format::moodle_xml,
            quiz(matching("Ф", circle(wrapped(dot_png, "\n")))), 0, true, "4:13 Ф", "5:44 Свържете.",
            { "6:1 6:43 кръг | 7:42 няма ъгли" }, {} },
        { "a picture's base64 wrapped with CR LF and indented is read as one", Format::moodle_xml,
            quiz(matching("Ф", circle("\r\n  " + wrapped(dot_png, "\r\n  ") + "\r\n"))), 0, true, "4:13 Ф",
            "5:44 Свържете.", { "6:1 6:43 кръг | 9:22 няма ъгли" }, {} },
        { "a character outside base64 is refused where it stands", Format::moodle_xml,
            quiz(matching("Ф", circle(dot_png.substr(0, 10) + "#" + dot_png.substr(10)))), 0, true, "4:13 Ф",
            "5:44 Свържете.", { "6:1 6:43 кръг | 6:260 няма ъгли" },
            { "6:152: грешка: картината „k.png“ е записана повредена: знакът „#“ не може да стои в кода ѝ "
              "(base64); изнесете въпросите от платформата отново" } },
        { "padding inside the base64 is refused at it", Format::moodle_xml,
            quiz(matching("Ф", circle(wrapped(dot_png.substr(0, 40) + "=" + dot_png.substr(40), "\n")))), 0,
            true, "4:13 Ф", "5:44 Свържете.", { "6:1 6:43 кръг | 7:43 няма ъгли" },
            { "6:182: грешка: картината „k.png“ е записана повредена: знакът за допълване „=“ стои в "
              "средата" } },
        { "more than two padding characters are refused", Format::moodle_xml,
            quiz(matching("Ф", circle(dot_png.substr(0, 92) + "===="))), 0, true, "4:13 Ф", "5:44 Свържете.",
            { "6:1 6:43 кръг | 6:259 няма ъгли" },
            { "6:234: грешка: картината „k.png“ е записана повредена: в края на кода ѝ (base64) стоят 4 "
              "знака "
              "за допълване" } },
        { "base64 cut short of a whole group of four is refused", Format::moodle_xml,
            quiz(matching("Ф", circle(dot_png.substr(0, 95)))), 0, true, "4:13 Ф", "5:44 Свържете.",
            { "6:1 6:43 кръг | 6:258 няма ъгли" },
            { "6:142: грешка: картината „k.png“ е записана повредена: кодът ѝ (base64) има 95 знака" } },
        { "base64 two characters short of a whole group is refused", Format::moodle_xml,
            quiz(matching("Ф", circle(dot_png.substr(0, 94)))), 0, true, "4:13 Ф", "5:44 Свържете.",
            { "6:1 6:43 кръг | 6:257 няма ъгли" },
            { "6:142: грешка: картината „k.png“ е записана повредена: кодът ѝ (base64) има 94 знака" } },
        { "base64 one character past a whole group is refused", Format::moodle_xml,
            quiz(matching("Ф", circle(dot_png.substr(0, 93)))), 0, true, "4:13 Ф", "5:44 Свържете.",
            { "6:1 6:43 кръг | 6:256 няма ъгли" },
            { "6:142: грешка: картината „k.png“ е записана повредена: кодът ѝ (base64) има 93 знака" } },
        { "three padding characters are refused", Format::moodle_xml,
            quiz(matching("Ф", circle(dot_png.substr(0, 93) + "==="))), 0, true, "4:13 Ф", "5:44 Свържете.",
            { "6:1 6:43 кръг | 6:259 няма ъгли" },
            { "6:235: грешка: картината „k.png“ е записана повредена: в края на кода ѝ (base64) стоят 3 "
              "знака за допълване" } },
        { "a picture without alt text and nothing else is refused", Format::moodle_xml,
            quiz(matching("Ф",
                sub("<![CDATA[<img src=\"@@PLUGINFILE@@/k.png\">]]>", "няма ъгли",
                    "<file name=\"k.png\" path=\"/\" encoding=\"base64\">" + dot_png + "</file>"))),
            0, true, "4:13 Ф", "5:44 Свържете.", {},
            { "6:43: грешка: подвъпросът е само картина, без текст и без описание на картината (alt)" } },
        { "a picture the file does not carry, and one from the web", Format::moodle_xml,
            quiz(matching("Ф",
                sub("<![CDATA[кръг <img src=\"@@PLUGINFILE@@/k.png\">]]>", "няма ъгли")
                    + sub("<![CDATA[квадрат <img src=\"https://example.org/k.png\">]]>", "четири"))),
            0, true, "4:13 Ф", "5:44 Свържете.",
            { "6:1 6:43 кръг | 6:104 няма ъгли", "7:1 7:43 квадрат | 7:112 четири" },
            { "6:43: грешка: картината „k.png“ липсва във файла",
                "7:43: грешка: картината „https://example.org/k.png“ не е във файла" } },
        { "line breaks and superscripts in an expression are warned, the lines joined", Format::moodle_xml,
            quiz(matching("Ф",
                sub("<![CDATA[<p>лице на</p><p>квадрат</p>]]>", "a²")
                    + "<subquestion><text>вода</text><answer "
                      "format=\"html\"><text><![CDATA[H<sub>2</sub>O]]></text>"
                      "</answer></subquestion>\n")),
            0, true, "4:13 Ф", "5:44 Свържете.",
            { "6:1 6:43 лице на квадрат | 6:95 a²", "7:1 7:20 вода | 7:68 H2O" },
            { "6:43: внимание: подвъпросът е на няколко реда",
                "7:68: внимание: горен или долен индекс в израз" } },
        { "style sheets are dropped with one warning for the file", Format::moodle_xml,
            quiz(matching("Р",
                sub("<![CDATA[<style>p { color: red }</style><p>Дунав</p>]]>", "Черно море")
                    + sub("<![CDATA[<link rel=\"stylesheet\" href=\"s.css\">Рейн]]>", "Северно море"))),
            0, true, "4:13 Р", "5:44 Свържете.",
            { "6:1 6:43 Дунав | 6:110 Черно море", "7:1 7:43 Рейн | 7:107 Северно море" },
            { "6:43: внимание: стиловете в HTML (<style>, <link>) се пропускат" } },
        { "what the test has no place for is dropped, one warning for each kind", Format::moodle_xml,
            quiz("<question type=\"matching\"><name><text>Р</text></name>\n"
                 "<questiontext format=\"html\"><text><![CDATA[Свържете <img "
                 "src=\"@@PLUGINFILE@@/x.png\">]]></text></questiontext>\n"
                 "<generalfeedback format=\"html\"><text>Браво</text></generalfeedback>\n"
                 "<defaultgrade>2</defaultgrade><penalty>0.3333333</penalty>\n"
                 "<shuffleanswers>1</shuffleanswers>\n"
                 "<correctfeedback format=\"html\"><text>Верен</text></correctfeedback>"
                 "<incorrectfeedback format=\"html\"><text>Грешен</text></incorrectfeedback>\n"
                 "<subquestion><text>Дунав</text><answer><text>Черно море</text></answer></subquestion>\n"
                 "<hint format=\"html\"><text>Карта</text></hint><hint><text>Атлас</text></hint>\n"
                 "<image>old.png</image>\n</question>\n"),
            0, true, "3:39 Р", "4:44 Свържете", { "9:1 9:20 Дунав | 9:46 Черно море" },
            { "4:44: внимание: картината в текста на въпроса се пропуска",
                "11:1: внимание: картината в текста на въпроса се пропуска",
                "5:1: внимание: общата обратна връзка се пропуска",
                "8:1: внимание: обратната връзка за верен, частично верен и грешен отговор се пропуска",
                "10:1: внимание: подсказките се пропускат",
                "6:31: внимание: наказанието за повторен опит се пропуска",
                "6:1: внимание: точките на въпроса се пропускат",
                "7:1: внимание: разбъркването на отговорите се пропуска" } },
        { "several matching questions without --question: one line each; other kinds one warning",
            Format::moodle_xml,
            quiz("<question type=\"category\"><category><text>$course$</text></category></question>\n"
                + matching("Реки", sub("Дунав", "Черно море"))
                + "<question type=\"multichoice\"><name><text>Избор</text></name></question>\n"
                + matching(
                    "<![CDATA[Планини и върхове, дълго име над четиридесет знака]]>", sub("Мусала", "Рила"))),
            0, false, "", "", {},
            { "9:1: внимание: 1 въпрос не е за съответствие и се пропуска",
                "4:1: грешка: въпрос 1 „Реки“ (ред 4): във файла има 2 въпроса за съответствие, а тестът се "
                "прави "
                "от един: изберете го с --question 1",
                "10:1: грешка: въпрос 2 „Планини и върхове, дълго име над четирид…“ (ред 10)" } },
        { "--question picks among them", Format::moodle_xml,
            quiz(matching("Реки", sub("Дунав", "Черно море")) + matching("Планини", sub("Мусала", "Рила"))),
            2, true, "9:13 Планини", "10:44 Свържете.", { "11:1 11:34 Мусала | 11:61 Рила" }, {} },
        { "a question bank without a matching question", Format::moodle_xml,
            quiz("<question type=\"truefalse\"><name><text>Да</text></name></question>\n"), 0, false, "", "",
            {},
            { "3:1: внимание: 1 въпрос не е за съответствие",
                "1:1: грешка: във файла няма въпрос за съответствие" } },
        { "not a question bank", Format::moodle_xml, "<?xml version=\"1.0\"?>\n<html><body/></html>", 0,
            false, "", "", {},
            { "2:1: грешка: основният таг е „<html>“, а въпросите от банка с въпроси започват с „<quiz>“" } },
        { "XML that is not well-formed, located", Format::moodle_xml,
            quiz(matching("Реки", "<subquestion><text>Дунав</answer>\n")), 0, false, "", "", {},
            { "6:34: грешка: тук текстът не е правилен XML" } },
        { "an unknown entity", Format::moodle_xml, quiz(matching("Реки &nbsp;", "")), 0, false, "", "", {},
            { "4:18: грешка: непознато съкращение със „&“" } },
        { "an entity that names another file is refused where it stands", Format::moodle_xml,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY x SYSTEM \"file:///etc/hostname\">"
            "<!ENTITY m \"море\">]>\n<quiz>\n"
                + matching("Реки", sub("Дунав &x;", "Черно &m;")) + "</quiz>\n",
            0, false, "", "", {},
            { "7:40: грешка: съкращението „&x;“ е текст от друг файл („file:///etc/hostname“)" } },
        { "an internal entity is read", Format::moodle_xml,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY m \"море\">]>\n<quiz>\n"
                + matching("Реки", sub("Дунав", "Черно &m;")) + "</quiz>\n",
            0, true, "5:13 Реки", "6:44 Свържете.", { "7:1 7:34 Дунав | 7:60 Черно море" }, {} },
        { "entities that expand without end are refused for their length", Format::moodle_xml,
            [] {
                // Ten levels, each ten of the one before.
                std::string lol = "<!ENTITY a0 \"ха\">";
                // The DTD stays a few hundred characters long while a9 stands for 10^9 copies of
                // "ха", 2×10^9 characters: each level holds ten references to the one before, so
                // a1 is 20 characters, a2 200 and so on. The reader must stop at its
                // 4096-character limit rather than expand the entity. The refusal's place, 7:40,
                // is the "&" after "Дунав " on the subquestion's line.
                for (int i = 1; i < 10; ++i) {
                    lol += "<!ENTITY a" + std::to_string(i) + " \"";
                    for (int k = 0; k < 10; ++k)
                        lol += "&a" + std::to_string(i - 1) + ";";
                    lol += "\">";
                }
                return "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [" + lol + "]>\n<quiz>\n"
                    + matching("Реки", sub("Дунав &a9;", "Черно море")) + "</quiz>\n";
            }(),
            0, false, "", "", {},
            { "7:40: грешка: съкращението със „&“ тук се разгръща в текст над 4096 знака" } },
        { "a file cut short", Format::moodle_xml, "<quiz>\n<question type=\"matching\">\n<name>", 0, false,
            "", "", {}, { "3:7: грешка: файлът свършва, преди всички тагове да са затворени" } },
        { "not UTF-8", Format::moodle_xml, "<quiz><name>\xD0\xE5\xEA\xE8</name></quiz>", 0, false, "", "", {},
            { "1:13: грешка: байтът 0xD0 тук не е част от знак в UTF-8" } },

        // The interchange format.
        { "an item: its title, prompt and correct pairs; a choice in no pair stands alone", Format::qti,
            item21(rivers_correct, rivers_left, rivers_right), 0, true, "2:1 Реки",
            "5:67 Свържете реката с морето.",
            { "6:17 6:17 Дунав | 7:17 Черно море", "6:86 6:86 Рейн | 7:91 Северно море",
                "7:167 - | 7:167 Каспийско море" },
            {} },
        { "version 3.0 names", Format::qti,
            "<qti-assessment-item xmlns=\"http://www.imsglobal.org/xsd/imsqtiasi_v3p0\" title=\"Т\">\n"
            "<qti-response-declaration identifier=\"RESPONSE\"><qti-correct-response><qti-value>a "
            "x</qti-value>"
            "</qti-correct-response></qti-response-declaration>\n<qti-item-body>\n"
            "<qti-match-interaction response-identifier=\"RESPONSE\"><qti-prompt>Свържете.</qti-prompt>\n"
            "<qti-simple-match-set><qti-simple-associable-choice identifier=\"a\" match-max=\"1\">Дунав"
            "</qti-simple-associable-choice></qti-simple-match-set>\n<qti-simple-match-set>"
            "<qti-simple-associable-choice identifier=\"x\">Черно море</qti-simple-associable-choice>"
            "</qti-simple-match-set></qti-match-interaction></qti-item-body></qti-assessment-item>\n",
            0, true, "1:1 Т", "4:67 Свържете.", { "5:23 5:23 Дунав | 6:23 Черно море" }, {} },
        { "no correct response: the pairs the mapping gives points, unequal points warned", Format::qti,
            item21("<mapping defaultValue=\"0\"><mapEntry mapKey=\"D B\" mappedValue=\"2\"/>"
                   "<mapEntry mapKey=\"R C\" mappedValue=\"0\"/><mapEntry mapKey=\"N R\" "
                   "mappedValue=\"1\"/></mapping>\n",
                rivers_left, rivers_right),
            0, true, "2:1 Реки", "5:67 Свържете реката с морето.",
            { "6:17 6:17 Дунав | 7:17 Черно море", "6:86 6:86 Рейн | 7:91 Северно море",
                "7:167 - | 7:167 Каспийско море" },
            { "3:1: внимание: двойките носят различни точки" } },
        { "no correct pairs at all", Format::qti, item21("", rivers_left, rivers_right), 0, false, "", "", {},
            { "2:94: грешка: въпросът не казва кои двойки са верни" } },
        { "one right choice correct for two left ones", Format::qti,
            item21("<correctResponse><value>D B</value>\n<value>R B</value></correctResponse>\n", rivers_left,
                rivers_right),
            0, false, "", "", {},
            { "4:8: грешка: десният израз „Черно море“ е вече във вярна двойка на ред 3" } },
        { "a pair that names two choices of one side, or one that is not there", Format::qti,
            item21(
                "<correctResponse><value>D R</value><value>D Z</value><value>B D</value></correctResponse>\n",
                rivers_left, rivers_right),
            0, false, "", "", {},
            { "3:25: грешка: двойката „D R“ не е от един избор отляво и един отдясно",
                "3:43: грешка: двойката „D Z“ не е от един избор отляво и един отдясно" } },
        { "a picture on the right, and a left choice that is a picture with alt text", Format::qti,
            item21("<correctResponse><value>D B</value></correctResponse>\n",
                "<simpleAssociableChoice identifier=\"D\"><img src=\"img/d%201.png\" "
                "alt=\"Дунав\"/></simpleAssociableChoice>",
                "<simpleAssociableChoice identifier=\"B\">море <img src=\"m.png\" "
                "alt=\"\"/></simpleAssociableChoice>"),
            0, true, "2:1 Реки", "5:67 Свържете реката с морето.", { "6:17 6:17 Дунав | 7:17 море" },
            { "7:17: грешка: картина в десен израз" } },
        { "a pool of one list (associate) is refused", Format::qti,
            "<assessmentItem title=\"Т\"><itemBody>\n<associateInteraction "
            "responseIdentifier=\"R\"/></itemBody>"
            "</assessmentItem>",
            0, false, "", "", {},
            { "2:1: грешка: въпросът свързва изрази от един общ списък (associateInteraction)" } },
        { "two matching interactions in one item", Format::qti,
            item21(
                rivers_correct, rivers_left, rivers_right, "\n<matchInteraction responseIdentifier=\"X\"/>"),
            0, false, "", "", {}, { "8:1: грешка: второ съответствие в един въпрос (първото е на ред 5)" } },
        { "another interaction beside the matching one is dropped", Format::qti,
            item21(rivers_correct, rivers_left, rivers_right,
                "\n<p><textEntryInteraction responseIdentifier=\"X\"/></p>"),
            0, true, "2:1 Реки", "5:67 Свържете реката с морето.",
            { "6:17 6:17 Дунав | 7:17 Черно море", "6:86 6:86 Рейн | 7:91 Северно море",
                "7:167 - | 7:167 Каспийско море" },
            { "8:4: внимание: въпросът има и други задачи освен съответствието" } },
        { "not an item", Format::qti, "<assessmentTest title=\"Т\"/>", 0, false, "", "", {},
            { "1:1: грешка: основният таг е „<assessmentTest>“" } },
    };
    return table;
}

class XmlPiece : public testing::TestWithParam<Case> { };

TEST_P(XmlPiece, ReadsAsItsRowSays)
{
    const Case& c = GetParam();
    std::vector<Problem> problems;
    authoring::ImportOptions options;
    // A pick of 0 leaves the question option as ImportOptions sets it, which the rows with several
    // matching questions rely on to be refused.
    if (c.pick != 0)
        options.question = c.pick;
    const std::optional<Draft> draft = read_xml(c.format, c.source, problems, options);
    // This check is fatal: the draft's fields are read below only when the reader's outcome
    // matches the row, and the first problem, if any, is printed to show why it did not.
    ASSERT_EQ(draft.has_value(), c.read) << (problems.empty() ? "" : shown(problems.front()));
    if (draft) {
        EXPECT_EQ(placed(draft->title, draft->title_where), c.title);
        EXPECT_EQ(placed(draft->instructions, draft->instructions_where), c.instructions);
        EXPECT_EQ(rows_of(*draft), c.rows);
        // Every picture the table's files carry is the dot, however its base64 is written.
        for (const auto& [name, bytes] : draft->embedded_pictures)
            EXPECT_EQ(bytes, QByteArray::fromBase64(QByteArray::fromStdString(dot_png)).toStdString())
                << name;
        // A picture refused is neither carried nor shown: never decoded in part.
        const std::string_view refused_picture = "картината „";
        for (const Problem& problem : problems) {
            if (problem.severity != authoring::Severity::refusal
                || !problem.message.starts_with(refused_picture))
                continue;
            // The file name lies between the prefix and the closing quote. from is the prefix's
            // length in bytes, so the substring is taken on the UTF-8 bytes: for "картината
            // „k.png“ е записана повредена…" the name is "k.png". Only refusals are looked at, so
            // each refused picture is checked to be neither carried nor set on any row, and
            // warnings are left alone.
            const std::size_t from = refused_picture.size();
            const std::string name = problem.message.substr(from, problem.message.find("“", from) - from);
            EXPECT_FALSE(draft->embedded_pictures.contains(name)) << problem.message;
            for (const authoring::DraftRow& row : draft->rows)
                EXPECT_NE(row.picture, std::optional<std::string>(name)) << problem.message;
        }
    }
    // The counts are compared first so that the loop below compares the same number of problems;
    // the first problem is printed to show what came instead.
    ASSERT_EQ(problems.size(), c.problems.size()) << (problems.empty() ? "" : shown(problems.front()));
    for (std::size_t i = 0; i < problems.size(); ++i)
        EXPECT_TRUE(shown(problems[i]).starts_with(c.problems[i])) << shown(problems[i]);
}

INSTANTIATE_TEST_SUITE_P(XmlSource, XmlPiece, testing::ValuesIn(cases()), zt::ByMeaningWords());

// A picture goes with its row: from the bytes a question bank carries (two
// different pictures of one name both kept), or as a path beside the item.
TEST(XmlSource, PicturesGoWithTheirRows)
{
    // A second picture with different bytes, given below under the same file name as the dot.
    const std::string other_png = "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+"
                                  "KAAAAEElEQVR42mP8z8BQz8DAwAAAEAQCAdFHqasAAAAASUVORK5CYII=";
    std::vector<Problem> problems;
    // Three subquestions name a.png: the first and third carry the dot's bytes and the second
    // carries other bytes. The reader must keep both, so equal bytes share one name and the
    // different bytes take a new one, "a-2.png".
    const std::optional<Draft> moodle = authoring::xml::read_moodle_xml(
        quiz(matching("Ф",
            sub("<![CDATA[кръг <img src=\"@@PLUGINFILE@@/a.png\">]]>", "1",
                "<file name=\"a.png\" path=\"/\" encoding=\"base64\">" + dot_png + "</file>")
                + sub("<![CDATA[квадрат <img src=\"@@PLUGINFILE@@/a.png\">]]>", "2",
                    "<file name=\"a.png\" path=\"/\" encoding=\"base64\">" + other_png + "</file>")
                + sub("<![CDATA[ромб <img src=\"@@PLUGINFILE@@/a.png\">]]>", "3",
                    "<file name=\"a.png\" path=\"/\" encoding=\"base64\">" + dot_png + "</file>"))),
        problems, {});
    ASSERT_TRUE(moodle);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(moodle->rows.size(), 3U);
    EXPECT_EQ(moodle->rows[0].picture, "a.png");
    EXPECT_EQ(moodle->rows[1].picture, "a-2.png");
    EXPECT_EQ(moodle->rows[2].picture, "a.png");
    ASSERT_EQ(moodle->embedded_pictures.size(), 2U);
    // Bytes 1 to 3 of a PNG file are "PNG", so this checks that the stored picture is decoded
    // bytes and not its base64 text.
    EXPECT_EQ(moodle->embedded_pictures.at("a.png").substr(1, 3), "PNG");
    EXPECT_NE(moodle->embedded_pictures.at("a.png"), moodle->embedded_pictures.at("a-2.png"));

    // The same problems list is reused. It was checked to be empty above, so the check after this
    // read covers only what the interchange format's reader adds.
    const std::optional<Draft> qti = authoring::xml::read_qti(
        item21("<correctResponse><value>D B</value></correctResponse>\n",
            "<simpleAssociableChoice identifier=\"D\">Дунав <img "
            "src=\"img/d%201.png\"/></simpleAssociableChoice>",
            "<simpleAssociableChoice identifier=\"B\">Черно море</simpleAssociableChoice>"),
        problems, {});
    ASSERT_TRUE(qti);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(qti->rows.size(), 1U);
    // An item's picture is a path beside the file, taken with its percent-encoding decoded ("%20"
    // becomes a space), and no bytes are carried for it.
    EXPECT_EQ(qti->rows[0].picture, "img/d 1.png");
    EXPECT_TRUE(qti->embedded_pictures.empty());
}

using zt::no_picture;

authoring::BuiltTest built(Format format, const std::string& text)
{
    // Reading and building share one BuiltTest, so the reader's problems and then the builder's
    // land in one list. When the reader refuses the file, nothing is built and the result holds
    // only the reading's problems.
    authoring::BuiltTest source;
    if (std::optional<Draft> draft = read_xml(format, text, source.problems, {}))
        authoring::build(std::move(*draft), source, "/t", no_picture);
    return source;
}

// Each format gives the package the same test written in TOML gives, and a
// rule the rows break is reported where the XML file breaks it.
TEST(XmlSource, BuildsTheSamePackageAsTheTomlItStandsFor)
{
    // The TOML this test stands for: three pairs and a fourth with only a right expression.
    const authoring::BuiltTest toml
        = authoring::read_toml("title = \"Реки\"\ninstructions = \"Свържете реката с морето.\"\n"
                               "[[pair]]\nleft = \"Дунав\"\nright = \"Черно море\"\n"
                               "[[pair]]\nleft = \"Рейн\"\nright = \"Северно море\"\n"
                               "[[pair]]\nleft = \"Волга\"\nright = \"Каспийско море\"\n"
                               "[[pair]]\nright = \"Бяло море\"\n",
            "/t", no_picture);
    ASSERT_TRUE(toml.ok()) << shown(toml.problems.front());
    // The fourth subquestion has an empty text, which the reader takes as a right expression
    // alone, like the fourth TOML pair. The first subquestion wraps its left text in a paragraph,
    // which must read as plain text.
    const std::string subquestions
        = "<subquestion><text><![CDATA[<p>Дунав</p>]]></text><answer><text>Черно "
          "море</text></answer></subquestion>"
          "<subquestion><text>Рейн</text><answer><text>Северно море</text></answer></subquestion>"
          "<subquestion><text>Волга</text><answer><text>Каспийско море</text></answer></subquestion>"
          "<subquestion><text/><answer><text>Бяло море</text></answer></subquestion>";
    // Here the question text is HTML written as escaped text, so its entities must be read before
    // the tags are dropped for the instructions to match the TOML.
    const std::string moodle
        = quiz("<question type=\"matching\"><name><text>Реки</text></name><questiontext "
               "format=\"html\"><text>&lt;p&gt;Свържете реката с морето.&lt;/p&gt;</text>"
               "</questiontext>"
            + subquestions + "</question>");
    // In the item, W "Бяло море" is in no correct pair, so it stands alone on the right, as the
    // fourth TOML pair does. The item's correct response has no trailing newline, which shifts its
    // lines but not its content, and only content is compared here.
    for (const auto& [format, text] : { std::pair { Format::moodle_xml, moodle },
             std::pair { Format::qti,
                 item21("<correctResponse><value>D B</value><value>R N</value><value>V "
                        "C</value></correctResponse>",
                     rivers_left + "<simpleAssociableChoice identifier=\"V\">Волга</simpleAssociableChoice>",
                     rivers_right
                         + "<simpleAssociableChoice identifier=\"W\">Бяло "
                           "море</simpleAssociableChoice>") } }) {
        const authoring::BuiltTest source = built(format, text);
        ASSERT_TRUE(source.ok()) << shown(source.problems.front());
        EXPECT_TRUE(source.problems.empty());
        zt::expect_same_content(source.content, toml.content);
    }

    // Only D and B are paired, so the build refuses. Its first problem must carry the place of the
    // N choice in the XML: 7:91, that is 17 plus the 74 characters of the B choice before it.
    const authoring::BuiltTest broken = built(Format::qti,
        item21("<correctResponse><value>D B</value></correctResponse>\n", rivers_left, rivers_right));
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(zt::at({ broken.problems.front().line, broken.problems.front().column }), "7:91")
        << broken.problems.front().message;
}

// A program that links the XML readers finds their formats by the table:
// .xml by the root element (a question bank's reader says what another
// file is not), and without an extension by the root alone.
TEST(XmlSource, TheTableFindsTheXmlFormats)
{
    // Each row gives the text, the path and the format format_of must find. The root is found past
    // a byte order mark, and the extension's case does not matter. A .xml file with an unknown
    // root goes to the question bank's reader, which can then refuse it. A path without an
    // extension, or an empty path, is judged by the root after the declaration. Other extensions
    // win over the content: <quiz> in a .csv file is CSV, and a .txt file naming assessmentItem is
    // GIFT.
    const std::vector<std::tuple<std::string, std::string, Format>> table = {
        { "<assessmentItem title=\"Т\"/>", "reki.xml", Format::qti },
        { "\xEF\xBB\xBF<qti-assessment-item/>", "reki.XML", Format::qti },
        { "<quiz/>", "reki.xml", Format::moodle_xml },
        { "<html/>", "reki.xml", Format::moodle_xml },
        { "<?xml version=\"1.0\"?>\n<quiz/>", "reki", Format::moodle_xml },
        { "<?xml version=\"1.0\"?>\n<assessmentItem/>", "", Format::qti },
        { "<quiz>\n", "reki.csv", Format::csv },
        { "::Реки:: assessmentItem {=Дунав -> Черно море}\n", "reki.txt", Format::gift },
    };
    for (const auto& [text, path, format] : table)
        EXPECT_EQ(authoring::format_of(text, path), format) << path << ": " << text;
}

// One HTML, one text: an expression written in HTML reads the same from GIFT,
// a question bank's XML and an item of the interchange format (which holds
// only HTML that is XML too), with the same warning for raised or lowered text.
struct SameHtml {
    const char* meaning;
    std::string html;
    std::string text;
    // Set for rows whose HTML raises or lowers text; every format must then give the index-lost
    // warning.
    bool raised_or_lowered = false;
    bool xml_too = true; // well-formed XML: the interchange format can hold it
};
ZT_ROW_PRINTS_ITS_MEANING(SameHtml)

class HtmlInEveryFormat : public testing::TestWithParam<SameHtml> { };

TEST_P(HtmlInEveryFormat, ReadsAsTheSameText)
{
    const SameHtml& c = GetParam();
    std::string gift_html;
    // GIFT gives these characters a meaning of their own, so each is escaped with a backslash
    // before the HTML goes into the GIFT file. For example, title="a=b" is written title\="a\=b",
    // and "color: red" becomes "color\: red".
    for (char ch : c.html) {
        if (std::string_view("~=#{}:\\").find(ch) != std::string_view::npos)
            gift_html += '\\';
        gift_html += ch;
    }
    // The GIFT question marks its text as HTML with [html]. The first pair's left expression is
    // the HTML under test, and the other pairs are plain.
    std::vector<std::pair<Format, std::string>> files = {
        { Format::gift,
            "::Реки::[html]Свържете.\n{\n=" + gift_html
                + " -> Черно море\n=Рейн -> Северно море\n=Волга -> "
                  "Каспийско море\n}\n" },
        { Format::moodle_xml,
            quiz(matching("Реки",
                sub("<![CDATA[" + c.html + "]]>", "Черно море") + sub("Рейн", "Северно море")
                    + sub("Волга", "Каспийско море"))) },
    };
    // Named entities such as &mdash; and &nbsp; are not among XML's own, so an item, which holds
    // only XML, gets the HTML only in rows marked xml_too.
    if (c.xml_too)
        files.push_back({ Format::qti,
            item21("<correctResponse><value>D B</value><value>R N</value></correctResponse>\n",
                "<simpleAssociableChoice identifier=\"D\">" + c.html
                    + "</simpleAssociableChoice><simpleAssociableChoice "
                      "identifier=\"R\">Рейн</simpleAssociableChoice>",
                rivers_right) });
    for (const auto& [format, file] : files) {
        std::vector<Problem> problems;
        // GIFT has its own reader, called directly; the XML formats go through the table.
        const std::optional<Draft> draft = format == Format::gift ? authoring::read_gift(file, problems, {})
                                                                  : read_xml(format, file, problems, {});
        ASSERT_TRUE(draft) << file << (problems.empty() ? "" : shown(problems.front()));
        ASSERT_FALSE(draft->rows.empty()) << file;
        // text[0] is the first row's left expression; "(none)" turns a missing one into a value
        // the failure can print.
        EXPECT_EQ(draft->rows.front().text[0].value_or("(none)"), c.text) << file;
        // The warning is found by its exact message, so other problems in the list count neither
        // way.
        const bool warned = std::any_of(problems.begin(), problems.end(),
            [](const Problem& problem) { return problem.message == authoring::index_lost_warning; });
        EXPECT_EQ(warned, c.raised_or_lowered) << file;
    }
}

// Blanks around and between tags run together into one, and a no-break space reads as a plain
// space. A superscript holding only a blank is no index, so it gives no warning.
INSTANTIATE_TEST_SUITE_P(XmlSource, HtmlInEveryFormat,
    testing::Values(SameHtml { "a named entity", "Ботев&mdash;поет", "Ботев—поет", false, false },
        SameHtml { "quotes as entities", "&laquo;Под игото&raquo; &bdquo;Тютюн&ldquo;", "«Под игото» „Тютюн“",
            false, false },
        SameHtml { "no-break spaces and an ampersand", "Кирил&nbsp;&amp;&nbsp;Методий", "Кирил & Методий",
            false, false },
        SameHtml { "numeric entities", "&#1046;&#x436;&#60;", "Жж<" },
        SameHtml { "tags dropped, blanks run together", "<b>Рила</b>   и\n  <i>Пирин</i>", "Рила и Пирин" },
        SameHtml { "a paragraph", "<p>Дунав</p>", "Дунав" },
        SameHtml { "attributes with what GIFT escapes",
            "<span style=\"color: red\" title=\"a=b\">Искър</span>", "Искър" },
        SameHtml { "a subscript", "H<sub>2</sub>O", "H2O", true },
        SameHtml { "a superscript", "km<sup>2</sup>", "km2", true },
        SameHtml { "an empty superscript is no index", "Струма<sup> </sup>", "Струма" }),
    zt::ByMeaningWords());

// Nothing the HTML of a file names is opened: each reads a FIFO, which
// holds whoever opens it until a writer comes. A watchdog is that writer:
// it finds a reader waiting (an open for writing succeeds only then), lets
// it go on and reports it.
TEST(XmlSource, HtmlOpensNoFileItNames)
{
    // The folder is named by the process id so that separate runs of the tests at the same time
    // make separate FIFOs. mkfifo fails if the path already exists, and the test stops there.
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("zol-fifo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string fifo = (folder / "s.css").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Five ways HTML can name a file: an @import in a style element, a stylesheet link, url() in a
    // style attribute, a background attribute and an image source. Each is read as text without
    // opening what it names.
    const std::vector<std::string> pieces = {
        "<style>@import url(\"" + fifo + "\");</style>Дунав",
        "<link rel=\"stylesheet\" href=\"" + fifo + "\"/>Дунав",
        "<p style=\"background: url(" + fifo + ")\">Дунав</p>",
        "<table background=\"" + fifo + "\"><tr><td>Дунав</td></tr></table>",
        "Дунав <img src=\"" + fifo + "\" alt=\"Дунав\"/>",
    };
    for (const std::string& html : pieces)
        for (const Format format : { Format::moodle_xml, Format::qti }) {
            const std::string text = format == Format::moodle_xml
                ? quiz(matching("Р", sub("<![CDATA[" + html + "]]>", "Черно море")))
                : item21("<correctResponse><value>D B</value></correctResponse>\n",
                    "<simpleAssociableChoice identifier=\"D\">" + html + "</simpleAssociableChoice>",
                    "<simpleAssociableChoice identifier=\"B\">Черно море</simpleAssociableChoice>");
            // Both flags are atomic because the watchdog thread reads done and writes opened while
            // the reader runs on this thread.
            std::atomic<bool> done = false;
            std::atomic<bool> opened = false;
            // Opening a FIFO for writing with O_NONBLOCK fails while no process has it open for
            // reading, so a successful open means a reader is blocked in its own open. Opening and
            // closing the FIFO lets that reader go on to end of file, so a reader that opens the
            // file is reported instead of hanging the test. The loop tries again every 5 ms until
            // done is set.
            std::thread watchdog([&] {
                while (!done) {
                    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                    if (writer >= 0) {
                        opened = true;
                        ::close(writer);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            });
            std::vector<Problem> problems;
            const std::optional<Draft> draft = read_xml(format, text, problems, {});
            // done is set only after the reader returns, and the thread is joined before opened is
            // read, so every open the watchdog made during the read is counted.
            done = true;
            watchdog.join();
            EXPECT_FALSE(opened) << html;
            ASSERT_TRUE(draft.has_value()) << html;
            // The left expression must still be "Дунав": the markup that names the FIFO is
            // dropped, and in the image piece the alt text is not added to the text beside it.
            EXPECT_EQ(draft->rows.front().text[0], "Дунав") << html;
        }
    std::filesystem::remove_all(folder);
}

// A picture larger than any a test shows is refused by the length of its
// code, before it is decoded; a text longer than any element holds, before
// the file is read as XML.
TEST(XmlSource, SizesNoTestReachesAreRefusedBeforeTheyAreRead)
{
    const auto refusal = [](const std::string& text) {
        std::vector<Problem> problems;
        read_xml(Format::moodle_xml, text, problems, {});
        return problems.empty() ? std::string() : shown(problems.front());
    };
    // This is the length of base64 one group past the limit. max/3*4 characters decode to max/3*3
    // bytes, and four more characters give three more bytes, always over max; with a limit of 10
    // bytes it is 16 characters, 12 bytes. All 'A's keep the code valid, so the refusal comes from
    // its size alone.
    const std::size_t code = authoring::max_picture_bytes / 3 * 4 + 4;
    const std::string picture = refusal(quiz(matching("Ф", circle(std::string(code, 'A')))));
    EXPECT_TRUE(picture.starts_with("6:142: грешка: картината „k.png“ е 20 MB, а картина може да е до 20 MB"))
        << picture;
    // Twice that length is over the longest text an element may hold, so it is refused before the
    // XML is read, at the start of the text. That is 6:142 as bare text and 6:151 inside CDATA,
    // nine columns later, after <![CDATA[.
    for (const auto& [base64, where] : { std::pair { std::string(code * 2, 'A'), "6:142" },
             std::pair { "<![CDATA[" + std::string(code * 2, 'A') + "]]>", "6:151" } }) {
        const std::string text = refusal(quiz(matching("Ф", circle(base64))));
        EXPECT_TRUE(text.starts_with(std::string(where) + ": грешка: тук започва текст от над")) << text;
    }
}

// Whatever the text, the readers end and every place they name stands
// inside the file.
TEST(XmlSource, FuzzedFilesAreReadOrRefusedWithLocatedMessages)
{
    // These are the pieces the mutations insert: markup fragments, entity starts, the formats'
    // tags, a byte that never appears in UTF-8, a byte order mark and a NUL byte. The NUL needs
    // its length given, since a view built from "\0" alone would be empty.
    static constexpr std::array<std::string_view, 20> tokens = { "<", ">", "</text>", "<text>", "<![CDATA[",
        "]]>", "&amp;", "&#", "\"", "<img src=\"@@PLUGINFILE@@/a.png\">", "<subquestion>",
        "<value>D B</value>", "<simpleAssociableChoice identifier=\"Z\">", "\n", " ", "ж", "\xff",
        "\xEF\xBB\xBF", "/>", std::string_view("\0", 1) };
    // A fixed seed, so every run makes the same files and a failing one can be made again.
    std::mt19937 random(18);
    // pick(n) is uniform over 0 to n − 1, so n must not be 0. Places are picked with text.size() +
    // 1 so that the end of the text can be chosen too.
    const auto pick
        = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const int files = zt::count_from_environment("ZOL_FUZZ_FILES", 300);
    for (int f = 0; f < files; ++f) {
        const Case& c = cases()[pick(cases().size())];
        std::string text = c.source;
        // One to four edits: insert a piece, erase one to six characters (erase stops at the end
        // of the text), or copy up to 39 characters of the text to another place.
        for (int e = 1 + static_cast<int>(pick(4)); e > 0; --e) {
            const std::size_t where = text.empty() ? 0 : pick(text.size() + 1);
            switch (pick(3)) {
            case 0:
                text.insert(where, tokens[pick(tokens.size())]);
                break;
            case 1:
                text.erase(where, 1 + pick(6));
                break;
            default:
                text.insert(where, text.substr(pick(text.size() + 1), pick(40)));
            }
        }
        authoring::ImportOptions options;
        // A third of the files also set a question number from 0 to 3, 0 included, so the readers
        // meet choices that match no question.
        if (pick(3) == 0)
            options.question = static_cast<int>(pick(4));
        authoring::BuiltTest source;
        // Drafts that are read are built too, so the builder's problems are held to the same rule
        // as the reader's.
        if (std::optional<Draft> draft = read_xml(c.format, text, source.problems, options))
            authoring::build(std::move(*draft), source, "/t", no_picture);
        // A text with n newlines has n + 1 lines, so a problem on a last, empty line still counts
        // as inside the file.
        const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        for (const Problem& problem : source.problems)
            ASSERT_TRUE(problem.line >= 1 && problem.line <= lines && problem.column >= 1) << shown(
                problem) << "\n" << text;
    }
}

} // namespace

// The readers need Qt Core alone: no GUI application, no platform.
int main(int argc, char* argv[])
{
    // The QCoreApplication is made before the tests run and lives until they end; InitGoogleTest
    // takes gtest's own flags out of argc and argv.
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
