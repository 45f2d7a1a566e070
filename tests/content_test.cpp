// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The built-in test: every text and number as shipped, and the invariants a
// package must keep.
#include "support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using Strings = std::vector<std::string>;

// Checks the built-in test package against its shipped texts. It covers the two seventeen-entry
// expression lists, the title-and-layout list, the explanation flags and per-answer lines, the
// instructions and the picture flags, and then how a package answers reads past its lists. Each
// test calls content::builtin_test() afresh and compares whole lists through zt::items, so order
// and exact bytes matter. The army and navy vectors are the expected left and right lists, and
// their trailing spaces belong to the texts.
const Strings army { "редник", "ефрейтор", "младши сержант", "сержант", "старши сержант", "старшина",
    "офицерски кандидат", "лейтенант ", "старши лейтенант", "капитан", "майор", "подполковник", "полковник",
    "бригаден генерал", "генерал-майор", "генерал-лейтенант", "генерал" };
const Strings navy { "матрос", "старши матрос", "капрал", "подофицер", "главен старшина", "мичман",
    "прапорщик, warrant officer ", "подпоручик", "поручик", "капитан-лейтенант", "капитан III ранг ",
    "капитан II ранг ", "капитан I ранг ", "комодор", "контраадмирал", "вицеадмирал", "адмирал" };

TEST(BuiltinTest, ExpressionsAreTheSeventeenRanksWithTheirFinalSpaces)
{
    const auto package = content::builtin_test();
    // Danni(0) must equal the army list and Danni(1) the navy list entry for entry, so one trimmed
    // or changed character fails here.
    EXPECT_EQ(zt::items(package->Danni(0)), army);
    EXPECT_EQ(zt::items(package->Danni(1)), navy);

    Strings with_final_space;
    // The duplicate set is rebuilt for each side, so only a repeat within one list fails; the same
    // text on both sides would pass.
    for (const Strings* side : { &army, &navy }) {
        std::set<std::string> seen;
        for (const std::string& text : *side) {
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(seen.insert(text).second) << "repeated: " << text;
            if (text.back() == ' ')
                with_final_space.push_back(text);
        }
    }
    // Spaced texts are gathered army first, then navy, each in list order, which gives one army
    // entry followed by four navy ones.
    EXPECT_EQ(with_final_space,
        (Strings { "лейтенант ", "прапорщик, warrant officer ", "капитан III ранг ", "капитан II ранг ",
            "капитан I ранг " }));
    // FindFirst matches the whole text exactly and gives -1 when it is absent: the trimmed rank is
    // not found, while the spaced one is found at index 7, the eighth army entry.
    EXPECT_EQ(package->Danni(0).FindFirst("лейтенант"), -1) << "the final space is part of the text";
    EXPECT_EQ(package->Danni(0).FindFirst("лейтенант "), 7);
}

TEST(BuiltinTest, TitleAndLayout)
{
    const content::ItemList& danni3 = content::builtin_test()->Danni(3);
    // Six entries: the title, built from content::publisher_address and a fixed suffix, then five
    // numbers held as text.
    ASSERT_EQ(danni3.ListCount(), 6);
    const std::string address = content::publisher_address;
    EXPECT_TRUE(address.ends_with(".example")) << address;
    EXPECT_EQ(danni3.List(0), address + " ZOL по ИТ - армейки чинове");
    EXPECT_EQ(zt::items(danni3), (Strings { danni3.List(0), "11250", "1120", "3135", "4360", "4575" }));
}

TEST(BuiltinTest, ExplanationFlagsAndPlaceholderLines)
{
    const auto package = content::builtin_test();
    Strings flags { "Ima li obqsneniq" };
    // Padding with "0" gives the heading plus 41 zero flags, so indices 1 to 41 are all "0" and
    // the list has 42 entries.
    flags.resize(42, "0");
    EXPECT_EQ(zt::items(package->Otgowor(0)), flags);
    // Each list 1 to 30 holds its heading and 19 copies of its own number; for k = 3 that is
    // "Otgowor 3" followed by nineteen "3". List 6 differs only in its last entry, which is "5".
    for (int k = 1; k <= 30; ++k) {
        Strings lines { "Otgowor " + std::to_string(k) };
        lines.resize(20, std::to_string(k));
        if (k == 6)
            lines[19] = "5";
        EXPECT_EQ(zt::items(package->Otgowor(k)), lines) << "Otgowor(" << k << ")";
    }
    // Index 31 lies past the last explanation list and reads as an empty list instead of failing.
    EXPECT_EQ(package->Otgowor(31).ListCount(), 0);
}

TEST(BuiltinTest, InstructionsAreSevenLinesOf376Characters)
{
    const std::string& text = content::builtin_test()->Ukazanie();
    // Characters, not bytes: every byte that does not continue a UTF-8 character.
    EXPECT_EQ(std::count_if(text.begin(), text.end(),
                  [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }),
        376);
    // Each line gets CR LF appended, the last one too, so the expected text ends in CR LF, and a
    // bare LF anywhere makes the comparison fail.
    const Strings lines { "Това е релационен тест.",
        "Трябва да се подберат всички правилни комбинация от двойки изрази от лявото и ",
        "дясното списъчно поле.",
        "Не е задължително броят фрази в лявата част да е непременно равен на тези в ", "дясната част.",
        "При оценяване се отчита броя въведени верни комбинации съотнесени към общия ",
        "брой верни комбинации. Липсата на комбинация се отчита като грешен отговор" };
    std::string expected;
    for (const std::string& line : lines)
        expected += line + "\r\n";
    EXPECT_EQ(text, expected);
}

TEST(BuiltinTest, NoPicturesAndNoFlagAboveThirty)
{
    const auto package = content::builtin_test();
    // 35 entries: the heading plus 34 zero flags at indices 1 to 34.
    Strings flags { "Utochnenie dali ima grafika - 30 br" };
    flags.resize(35, "0");
    EXPECT_EQ(zt::items(package->Spis_graf()), flags);
    // Graphika gives null for every index from 0 to 31, so the package holds no picture in that
    // range.
    for (int k = 0; k <= 31; ++k)
        EXPECT_EQ(package->Graphika(k), nullptr) << k;
    // Flags above 30 would name explanation lists and picture boxes that do not exist.
    for (int k = 31; k <= 41; ++k)
        EXPECT_EQ(tk::number_from_text(package->Otgowor(0).List(k)), 0) << k;
    // The picture flags are read with strict_number_from_text and the explanation flags with
    // number_from_text; both must read as zero.
    for (int k = 31; k <= 34; ++k)
        EXPECT_EQ(tk::strict_number_from_text(package->Spis_graf().List(k)), 0.0) << k;
}

TEST(Package, ReadsBeyondAListGiveTheEmptyText)
{
    // Reads past the end of a list (index 3 on the right, 42 on the flags), on an empty list, at
    // -1 and at picture 31 give the empty text, a zero count or null instead of failing.
    const auto package = zt::five_left_three_right();
    EXPECT_EQ(package->Danni(1).List(3), "");
    EXPECT_EQ(package->Danni(2).ListCount(), 0);
    EXPECT_EQ(package->Otgowor(0).List(42), "");
    EXPECT_EQ(package->Otgowor(-1).ListCount(), 0);
    EXPECT_EQ(package->Graphika(31), nullptr);
}

} // namespace
