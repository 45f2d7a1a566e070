// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the test content (src/content).
//
// The test built into the program: Bulgarian army ranks (left) against the
// equivalent navy ranks (right). Row k of the two lists belongs together;
// five texts end with a space, which is part of the text.
#include "content/package.h"

#include <string>

namespace content {

// Only the title below uses it, as the text before a space and the test's name.
const char* const publisher_address = "www.uchebni-testove.example";

// Builds the whole test as plain data. The TOML reader also calls this for its instructions when a
// test file gives none, so changing the instructions here changes theirs too.
Content builtin_content()
{
    Content c;
    // Both lists hold 17 ranks. Adding or removing a rank in one list without the other shifts
    // every pair that follows it.
    c.danni0 = {
        "редник",
        "ефрейтор",
        "младши сержант",
        "сержант",
        "старши сержант",
        "старшина",
        "офицерски кандидат",
        "лейтенант ",
        "старши лейтенант",
        "капитан",
        "майор",
        "подполковник",
        "полковник",
        "бригаден генерал",
        "генерал-майор",
        "генерал-лейтенант",
        "генерал",
    };
    c.danni1 = {
        "матрос",
        "старши матрос",
        "капрал",
        "подофицер",
        "главен старшина",
        "мичман",
        "прапорщик, warrant officer ",
        "подпоручик",
        "поручик",
        "капитан-лейтенант",
        "капитан III ранг ",
        "капитан II ранг ",
        "капитан I ранг ",
        "комодор",
        "контраадмирал",
        "вицеадмирал",
        "адмирал",
    };
    c.danni3 = title_and_layout(std::string(publisher_address) + " ZOL по ИТ - армейки чинове",
        default_window_width, default_left_list, default_right_list);

    // Row 0 of the explanation table is its flag list: a heading, then explanation_flags entries
    // of "0". Rows 1 to explanation_lists follow, each 20 lines long: a label naming k, then
    // nineteen copies of k's digits. For k = 3 that is the label and nineteen "3" lines.
    std::vector<std::string> flags { explanation_flags_heading };
    flags.resize(explanation_flags + 1, "0");
    c.otgowor.push_back(std::move(flags));
    for (int k = 1; k <= explanation_lists; ++k) {
        std::vector<std::string> lines { "Otgowor " + std::to_string(k) };
        lines.resize(20, std::to_string(k));
        c.otgowor.push_back(std::move(lines));
    }
    c.otgowor[6][19] = "5";

    // Every line ends in CR LF, the last one included. This is the same form that with_crlf_lines
    // gives to a test file's instructions.
    c.ukazanie = "Това е релационен тест.\r\n"
                 "Трябва да се подберат всички правилни комбинация от двойки изрази от лявото и \r\n"
                 "дясното списъчно поле.\r\n"
                 "Не е задължително броят фрази в лявата част да е непременно равен на тези в \r\n"
                 "дясната част.\r\n"
                 "При оценяване се отчита броя въведени верни комбинации съотнесени към общия \r\n"
                 "брой верни комбинации. Липсата на комбинация се отчита като грешен отговор\r\n";

    // Picture flags follow the same pattern: a heading, then picture_flags entries of "0". Slot k
    // of graphika belongs to left expression k, so slot 0 stays empty and every slot here holds no
    // picture.
    c.spis_graf = { picture_flags_heading };
    c.spis_graf.resize(picture_flags + 1, "0");
    c.graphika.resize(picture_boxes + 1);
    return c;
}

// The package is built once, at the first call; every caller then shares that one immutable
// package.
std::shared_ptr<const Package> builtin_test()
{
    static const auto package = std::make_shared<const Package>(builtin_content());
    return package;
}

} // namespace content
