// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// The main window after start-up, and the menu command "Exit".
#include "support.h"

#include <gtest/gtest.h>

namespace {

using run::ZOL;
using Strings = std::vector<std::string>;

// The twin of an expression list holds the number of each shown text.
void expect_twins_follow(const zt::Session& s, run::ZOL& zol)
{
    // For each side the shown list and its twin must have equally many rows, and each twin row
    // must hold the 1-based position, in the package's Danni list, of the first expression with
    // that shown text; FindFirst + 1 turns the index into that number.
    for (const zt::Side& side : zt::sides) {
        const tk::ListBox& shown = zol.Slowo[side.shown];
        const tk::ListBox& twin = zol.dum_N[side.twin];
        // An ASSERT here leaves only this helper, so the calling test goes on after a mismatch.
        ASSERT_EQ(shown.ListCount(), twin.ListCount()) << side.danni;
        for (int i = 0; i < shown.ListCount(); ++i)
            ASSERT_EQ(
                twin.List(i), std::to_string(s.package().Danni(side.danni).FindFirst(shown.List(i)) + 1))
                << "side " << side.danni << " row " << i;
    }
}

TEST(StartUp, BuiltinTest)
{
    zt::Session s;
    run::ZOL& zol = s.zol();

    EXPECT_EQ(zol.Caption(), s.package().Danni(3).List(0));
    EXPECT_TRUE(zol.Visible());
    // The list edges are checked as sums: the left list runs from 1120 to 4255, so it is 3135
    // twips wide, and the right one from 4360 to 8935, 4575 wide.
    EXPECT_EQ(zol.Width(), 11250);
    EXPECT_EQ(zol.Slowo[ZOL::left].Left(), 1120);
    EXPECT_EQ(zol.Slowo[ZOL::left].Left() + zol.Slowo[ZOL::left].Width(), 4255);
    EXPECT_EQ(zol.Slowo[ZOL::right].Left(), 4360);
    EXPECT_EQ(zol.Slowo[ZOL::right].Left() + zol.Slowo[ZOL::right].Width(), 8935);
    EXPECT_EQ(zol.Slowo[ZOL::left].Top(), 480);
    EXPECT_EQ(zol.Slowo[ZOL::left].Height(), 2055);

    // Both lists hold the 17 built-in expressions in collation order with row 0 selected; the
    // twins say that "бригаден генерал" is left expression 14 and "адмирал" right expression 17.
    EXPECT_EQ(zol.Slowo[ZOL::left].ListCount(), 17);
    EXPECT_EQ(zol.Slowo[ZOL::right].ListCount(), 17);
    EXPECT_TRUE(zt::in_sorted_order(zt::items(zol.Slowo[ZOL::left])));
    EXPECT_TRUE(zt::in_sorted_order(zt::items(zol.Slowo[ZOL::right])));
    EXPECT_EQ(zol.Slowo[ZOL::left].List(0), "бригаден генерал");
    EXPECT_EQ(zol.Slowo[ZOL::right].List(0), "адмирал");
    EXPECT_EQ(zol.Slowo[ZOL::left].ListIndex(), 0);
    EXPECT_EQ(zol.Slowo[ZOL::right].ListIndex(), 0);
    EXPECT_EQ(zol.dum_N[ZOL::left_twin].List(0), "14");
    EXPECT_EQ(zol.dum_N[ZOL::right_twin].List(0), "17");
    EXPECT_EQ(zol.dum_N[ZOL::left_twin].ListIndex(), 0);
    EXPECT_EQ(zol.dum_N[ZOL::right_twin].ListIndex(), 0);
    expect_twins_follow(s, zol);
    EXPECT_EQ(zol.Slowo[ZOL::pairs].ListCount(), 0);
    EXPECT_EQ(zol.dum_N[ZOL::pair_lefts].ListCount(), 0);
    EXPECT_EQ(zol.dum_N[ZOL::pair_rights].ListCount(), 0);
    // With no pair recorded, both number lists still hold every number from 1 to 17.
    EXPECT_EQ(zt::items(zol.dum_N[ZOL::left_numbers]), zt::numbers_up_to(17));
    EXPECT_EQ(zt::items(zol.dum_N[ZOL::right_numbers]), zt::numbers_up_to(17));
    EXPECT_EQ(zt::items(zol.Nastroiki), Strings { "17" });

    // Current_Left equals the twin of the selected left row 0, which is 14.
    EXPECT_EQ(zol.Current_Left, 14);
    EXPECT_EQ(zol.Correct_Pairs, 0);
    EXPECT_EQ(zol.Ndapis.Caption(), "Оставащи:");
    EXPECT_EQ(zol.Prowerka[ZOL::explanation].Text(), s.package().Ukazanie());
    EXPECT_FALSE(zol.Prowerka[ZOL::verdict].Visible());
    EXPECT_TRUE(zol.Uprawl[ZOL::record].Enabled());
    EXPECT_TRUE(zol.Uprawl[ZOL::withdraw].Enabled());
    EXPECT_FALSE(zol.Uprawl[ZOL::evaluate].Enabled());
    EXPECT_TRUE(zol.Uprawl[ZOL::explain].Enabled());

    // The thumbnail loaded the picture window, hidden; the built-in test has no picture.
    ASSERT_NE(s.picture_window(), nullptr);
    EXPECT_FALSE(s.picture_window()->Visible());
    EXPECT_EQ(zol.Grafika[ZOL::thumbnail].Picture(), nullptr);
}

TEST(StartUp, TheTwoFirstItemsCanBePairedAtOnce)
{
    zt::Session s;
    // Recording with nothing picked pairs the rows selected at start, row 0 of each list, so the
    // pair's twins are 14 and 17 and one fewer right expression remains: 17 − 1 = 16.
    s.record();
    EXPECT_EQ(s.pairs(), Strings { "бригаден генерал адмирал" });
    EXPECT_EQ(zt::items(s.zol().dum_N[ZOL::pair_lefts]), Strings { "14" });
    EXPECT_EQ(zt::items(s.zol().dum_N[ZOL::pair_rights]), Strings { "17" });
    EXPECT_EQ(s.remaining(), "Остават: 16");
}

TEST(StartUp, FiveLeftThreeRight)
{
    zt::Session s(zt::five_left_three_right());
    run::ZOL& zol = s.zol();
    EXPECT_EQ(zt::items(zol.Nastroiki), Strings { "3" });
    EXPECT_EQ(zt::items(zol.dum_N[ZOL::left_numbers]), zt::numbers_up_to(5));
    EXPECT_EQ(zt::items(zol.dum_N[ZOL::right_numbers]), zt::numbers_up_to(3));
    EXPECT_EQ(zt::items(zol.Slowo[ZOL::left]), (Strings { "дюля", "круша", "слива", "череша", "ябълка" }));
    EXPECT_EQ(zt::items(zol.Slowo[ZOL::right]), (Strings { "жълта", "синя", "червена" }));
    expect_twins_follow(s, zol);
    // Current_Left is 5 because "дюля", first in collation order, is the fifth fruit in the
    // package.
    EXPECT_EQ(zol.Current_Left, 5);
    EXPECT_FALSE(zol.Uprawl[ZOL::evaluate].Enabled());
    EXPECT_EQ(zol.Ndapis.Caption(), "Оставащи:");
}

TEST(StartUp, TheLargestPackageStartsAndKeepsItsNumbers)
{
    constexpr int n = content::max_expressions;
    zt::Session s(zt::generated(n));
    run::ZOL& zol = s.zol();
    EXPECT_EQ(zol.Slowo[ZOL::left].ListCount(), n);
    EXPECT_EQ(zol.Slowo[ZOL::right].ListCount(), n);
    EXPECT_EQ(zol.Nastroiki.List(0), std::to_string(n));
    expect_twins_follow(s, zol);
    EXPECT_EQ(zol.Slowo[ZOL::left].ListIndex(), 0);
    EXPECT_FALSE(zol.Uprawl[ZOL::evaluate].Enabled());
    s.record();
    EXPECT_EQ(s.remaining(), "Остават: " + std::to_string(n - 1));
    // One pair leaves n − 1 = 10921 right expressions unpaired, as the message puts it; three
    // times that, 32763, still fits a signed 16-bit number, and one pair is far below it.
    EXPECT_FALSE(zol.Uprawl[ZOL::evaluate].Enabled()) << "1 pair against 3 x 10921 unpaired, within 16 bits";
}

TEST(Exit, EndsTheProgramWithEveryWindowClosed)
{
    zt::Session s(zt::picture_for_left_3());
    s.pick_left(s.left_text(3));
    s.click_thumbnail();
    ASSERT_TRUE(s.picture_window_visible());
    // Exit is chosen while the picture window is shown, so the test also proves that this window
    // closes and its pointer goes back to null.
    ASSERT_TRUE(learner::choose_exit(s.zol()));
    EXPECT_TRUE(s.application().ended());
    EXPECT_TRUE(s.zol().closed());
    EXPECT_EQ(s.picture_window(), nullptr);
}

} // namespace

// A package that breaks the rule of distinct texts still starts: a shown text
// stands for the first expression that has it, also after a pair is taken back.
TEST(StartUp, ARepeatedTextStandsForItsFirstExpression)
{
    zt::Session s(zt::package_of(zt::plain_content({ "бор", "ясен", "бор" }, { "а", "б", "в" })));
    run::ZOL& zol = s.zol();
    // Both "бор" rows show twin 1, the number of the first "бор", so the third expression never
    // shows its own number.
    EXPECT_EQ(zt::items(zol.Slowo[ZOL::left]), (std::vector<std::string> { "бор", "бор", "ясен" }));
    EXPECT_EQ(zt::items(zol.dum_N[ZOL::left_twin]), (std::vector<std::string> { "1", "1", "2" }));

    s.pair("ясен", "а");
    s.pick_pair(0);
    // Taking back the pair of "ясен" returns it with twin 2, and the twins stand exactly as
    // before.
    s.withdraw();
    EXPECT_EQ(zt::items(zol.dum_N[ZOL::left_twin]), (std::vector<std::string> { "1", "1", "2" }));

    s.pick_left("бор");
    s.pick_right("б");
    s.explain();
    // "Обясни" records the "бор"–"б" pair first; the explanation then names "а" as the partner of
    // expression 1.
    EXPECT_EQ(s.explanation(), "\r\n\"бор\" е във връзка с \"а\"");
}
