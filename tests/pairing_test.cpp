// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// Choosing and pairing expressions: "Избрах", "Върни", the remaining count and
// the selection of recorded pairs before the evaluation.
#include "named_rows.h"
#include "support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using run::ZOL;
using Strings = std::vector<std::string>;

// The twins follow their visible lists, and every recorded pair's numbers
// name the texts of its entry.
void expect_lists_in_step(const zt::Session& s, run::ZOL& zol)
{
    // For each side the twin must match the shown list row for row. A twin row holds the 1-based
    // place of the shown text in the package's list for that side, FindFirst plus one, so a text
    // found at index 7 must sit beside "8". The shown rows must also stay sorted, so a returned
    // expression cannot simply be appended.
    for (const zt::Side& side : zt::sides) {
        const tk::ListBox& shown = zol.Slowo[side.shown];
        const tk::ListBox& twin = zol.dum_N[side.twin];
        ASSERT_EQ(shown.ListCount(), twin.ListCount());
        for (int i = 0; i < shown.ListCount(); ++i)
            EXPECT_EQ(
                twin.List(i), std::to_string(s.package().Danni(side.danni).FindFirst(shown.List(i)) + 1));
        EXPECT_TRUE(zt::in_sorted_order(zt::items(shown)));
    }
    // The pair list and both of its number lists must always be the same length. Each pair text is
    // rebuilt from its two numbers as left text, one space, right text, so a number that drifted
    // from its pair fails here.
    ASSERT_EQ(zol.Slowo[ZOL::pairs].ListCount(), zol.dum_N[ZOL::pair_lefts].ListCount());
    ASSERT_EQ(zol.Slowo[ZOL::pairs].ListCount(), zol.dum_N[ZOL::pair_rights].ListCount());
    for (int i = 0; i < zol.Slowo[ZOL::pairs].ListCount(); ++i)
        EXPECT_EQ(zol.Slowo[ZOL::pairs].List(i),
            s.left_text(std::stoi(zol.dum_N[ZOL::pair_lefts].List(i))) + " "
                + s.right_text(std::stoi(zol.dum_N[ZOL::pair_rights].List(i))));
}

TEST(Record, MovesTheSelectedTextsAndNumbersIntoAPair)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    s.pick_left("лейтенант ");
    s.pick_right("подпоручик");
    // Recording must not move the current left number, so it is saved before the click and
    // compared after it.
    const auto current_left = zol.Current_Left;
    s.record();

    EXPECT_EQ(s.pairs(), Strings { "лейтенант  подпоручик" }) << "the final space stays, then one space";
    EXPECT_EQ(zt::items(zol.dum_N[ZOL::pair_lefts]), Strings { "8" });
    EXPECT_EQ(zt::items(zol.dum_N[ZOL::pair_rights]), Strings { "8" });
    // Both texts leave their lists and neither list keeps a selection. This is why a second record
    // without new picks adds nothing.
    EXPECT_EQ(zol.Slowo[ZOL::left].FindFirst("лейтенант "), -1);
    EXPECT_EQ(zol.Slowo[ZOL::right].FindFirst("подпоручик"), -1);
    EXPECT_EQ(zol.Slowo[ZOL::left].ListIndex(), -1);
    EXPECT_EQ(zol.Slowo[ZOL::right].ListIndex(), -1);
    EXPECT_EQ(zol.Current_Left, current_left);
    // The built-in test starts with 17 possible pairs, so one recorded pair leaves 16.
    EXPECT_EQ(s.remaining(), "Остават: 16");
    expect_lists_in_step(s, zol);
}

// Each row is a sequence of clicks on a fresh session, with the pair list expected after them.
struct RecordCase {
    const char* meaning;
    std::function<void(zt::Session&)> act;
    Strings pairs;
};

ZT_ROW_PRINTS_ITS_MEANING(RecordCase)

class RecordGuard : public testing::TestWithParam<RecordCase> { };

TEST_P(RecordGuard, RecordsOnlyWithBothSidesSelected)
{
    zt::Session s;
    GetParam().act(s);
    EXPECT_EQ(s.pairs(), GetParam().pairs);
    expect_lists_in_step(s, s.zol());
}

INSTANTIATE_TEST_SUITE_P(Table, RecordGuard,
    testing::Values(RecordCase { "a_second_click_without_new_selection_records_nothing",
                        [](zt::Session& s) {
                            // On a fresh session the first click records "бригаден генерал
                            // адмирал", so each side starts with an expression selected. The
                            // second click finds both selections cleared by the first.
                            s.record();
                            s.record();
                        },
                        { "бригаден генерал адмирал" } },
        RecordCase { "only_a_left_expression_selected_records_nothing",
            [](zt::Session& s) {
                // The first record uses up the starting selections. Picking only a left expression
                // leaves the right side unselected, so the second record adds nothing.
                s.record();
                s.pick_left("сержант");
                s.record();
            },
            { "бригаден генерал адмирал" } },
        RecordCase { "only_a_right_expression_selected_records_nothing",
            [](zt::Session& s) {
                s.record();
                s.pick_right("капрал");
                s.record();
            },
            { "бригаден генерал адмирал" } },
        RecordCase { "choosing_again_before_recording_records_the_last_choice",
            [](zt::Session& s) {
                // Each pick replaces the earlier one on its side, so only the last left and the
                // last right are recorded.
                s.pick_left("сержант");
                s.pick_left("старшина");
                s.pick_right("главен старшина");
                s.pick_right("мичман");
                s.record();
            },
            { "старшина мичман" } }),
    zt::ByMeaning());

// Rows record pairs by list number, the k-th left text with the k-th right text for k = 1 up to
// pairs, and then compare the caption.
struct RemainingCase {
    const char* meaning;
    std::shared_ptr<const content::Package> (*package)();
    int pairs; // pairs (k, k) recorded from k = 1 on
    bool withdraw_first; // then take back the first pair
    const char* remaining;
};

ZT_ROW_PRINTS_ITS_MEANING(RemainingCase)

class Remaining : public testing::TestWithParam<RemainingCase> { };

TEST_P(Remaining, CountsThePairsStillPossible)
{
    const RemainingCase& c = GetParam();
    zt::Session s(c.package());
    for (int k = 1; k <= c.pairs; ++k)
        s.pair(s.left_text(k), s.right_text(k));
    // A pair must be selected before it can be taken back; without a selection withdrawing does
    // nothing, as the Withdraw table shows.
    if (c.withdraw_first) {
        s.pick_pair(0);
        s.withdraw();
    }
    EXPECT_EQ(s.remaining(), c.remaining);
}

// With nothing recorded the caption stays the designed "Оставащи:", and after that it counts down.
// The built-in test holds 17 pairs, so five recorded and one taken back leave four pairs, giving
// 17 − 4 = 13.
INSTANTIATE_TEST_SUITE_P(Table, Remaining,
    testing::Values(RemainingCase { "nothing_recorded_keeps_the_designed_caption", content::builtin_test, 0,
                        false, "Оставащи:" },
        RemainingCase { "builtin_after_one_pair", content::builtin_test, 1, false, "Остават: 16" },
        RemainingCase { "builtin_after_all_pairs", content::builtin_test, 17, false, "Остават: 0" },
        RemainingCase {
            "builtin_after_taking_one_of_five_back", content::builtin_test, 5, true, "Остават: 13" },
        RemainingCase {
            "five_left_three_right_after_one_pair", zt::five_left_three_right, 1, false, "Остават: 2" },
        RemainingCase { "five_left_three_right_with_the_right_side_used_up", zt::five_left_three_right, 3,
            false, "Остават: 0" }),
    zt::ByMeaning());

struct WithdrawCase {
    const char* meaning;
    int recorded; // how many of the three pairs below are recorded
    int selected; // the pair selected before "Върни", -1 none
    Strings pairs; // after "Върни"
    int selection; // of Slowo(2) after "Върни"
    const char* returned_left; // back in Slowo(0), or null
    const char* returned_right;
    const char* remaining;
};

ZT_ROW_PRINTS_ITS_MEANING(WithdrawCase)

class Withdraw : public testing::TestWithParam<WithdrawCase> { };

TEST_P(Withdraw, ReturnsThePairAndSelectsItsSuccessor)
{
    const WithdrawCase& c = GetParam();
    zt::Session s;
    run::ZOL& zol = s.zol();
    // Only the first `recorded` of these pairs are made, in this order, so the table's pair
    // indices are positions in this array.
    const std::pair<const char*, const char*> three[]
        = { { "сержант", "подофицер" }, { "редник", "капрал" }, { "майор", "мичман" } };
    for (int i = 0; i < c.recorded; ++i)
        s.pair(three[i].first, three[i].second);
    if (c.selected >= 0)
        s.pick_pair(c.selected);
    // A selection in the expression lists stays on its expression.
    s.pick_left("старшина");
    s.pick_right("матрос");

    s.withdraw();

    EXPECT_EQ(s.pairs(), c.pairs);
    // After withdrawing, the selection moves to the pair that now stands at the same index. If the
    // last pair was removed it moves to the new last pair, and if no pair is left it becomes -1.
    EXPECT_EQ(zol.Slowo[ZOL::pairs].ListIndex(), c.selection);
    EXPECT_EQ(zol.Slowo[ZOL::left].List(zol.Slowo[ZOL::left].ListIndex()), "старшина");
    EXPECT_EQ(zol.Slowo[ZOL::right].List(zol.Slowo[ZOL::right].ListIndex()), "матрос");
    // Three recorded pairs leave 14 of 17 and taking one back makes it 15. Taking back the only
    // pair restores all 17.
    EXPECT_EQ(s.remaining(), c.remaining);
    expect_lists_in_step(s, zol);
    if (c.returned_left) {
        // The returned left expression must be back in its list, with its own number in the twin
        // at the same row rather than the number of whatever stood there before.
        const int row = zol.Slowo[ZOL::left].FindFirst(c.returned_left);
        ASSERT_GE(row, 0) << c.returned_left;
        EXPECT_EQ(zol.dum_N[ZOL::left_twin].List(row),
            std::to_string(s.package().Danni(0).FindFirst(c.returned_left) + 1));
        EXPECT_GE(zol.Slowo[ZOL::right].FindFirst(c.returned_right), 0) << c.returned_right;
    }
    if (c.selection >= 0) {
        // The pair that took the place was clicked: its left expression is current.
        EXPECT_EQ(zol.Current_Left, std::stoi(zol.dum_N[ZOL::pair_lefts].List(c.selection)));
        // The left numbers' list follows the pair list's selection as well, so both agree on which
        // pair is current.
        EXPECT_EQ(zol.dum_N[ZOL::pair_lefts].ListIndex(), c.selection);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Withdraw,
    testing::Values(WithdrawCase { "in_the_middle_selects_the_pair_that_moves_up", 3, 1,
                        { "сержант подофицер", "майор мичман" }, 1, "редник", "капрал", "Остават: 15" },
        WithdrawCase { "the_first_selects_the_new_first", 3, 0, { "редник капрал", "майор мичман" }, 0,
            "сержант", "подофицер", "Остават: 15" },
        WithdrawCase { "at_the_end_selects_the_new_last", 3, 2, { "сержант подофицер", "редник капрал" }, 1,
            "майор", "мичман", "Остават: 15" },
        WithdrawCase { "the_only_pair_leaves_no_pair_and_no_selection", 1, 0, {}, -1, "сержант", "подофицер",
            "Остават: 17" },
        WithdrawCase { "without_a_selected_pair_does_nothing", 3, -1,
            { "сержант подофицер", "редник капрал", "майор мичман" }, -1, nullptr, nullptr, "Остават: 14" }),
    zt::ByMeaning());

TEST(Withdraw, AReturnedExpressionStandsAtItsPlaceAndCanBePairedAgain)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    // These are snapshots of both lists and the left numbers before the pair is made. Matching
    // them after withdrawing shows each expression went back to its sorted place and not to the
    // end.
    const Strings left_before = zt::items(zol.Slowo[ZOL::left]);
    const Strings right_before = zt::items(zol.Slowo[ZOL::right]);
    const Strings left_numbers_before = zt::items(zol.dum_N[ZOL::left_twin]);
    s.pair("лейтенант ", "мичман");
    s.pick_pair(0);
    s.withdraw();
    EXPECT_EQ(zt::items(zol.Slowo[ZOL::left]), left_before);
    EXPECT_EQ(zt::items(zol.Slowo[ZOL::right]), right_before);
    EXPECT_EQ(zt::items(zol.dum_N[ZOL::left_twin]), left_numbers_before);
    // "лейтенант " has number 8, as in the Record test.
    EXPECT_EQ(zol.dum_N[ZOL::left_twin].List(zol.Slowo[ZOL::left].FindFirst("лейтенант ")), "8");

    // The returned left can be paired again, and its pair text is the same as when it was first
    // recorded.
    s.pair("лейтенант ", "подпоручик");
    EXPECT_EQ(s.pairs(), Strings { "лейтенант  подпоручик" });
    expect_lists_in_step(s, zol);
}

TEST(PairSelection, BeforeTheEvaluationEmptiesTheTextAndHidesTheVerdict)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    s.pair("сержант", "подофицер");
    s.pair("редник", "капрал");
    // Picking a pair makes its left number current: "сержант" is 4 here and "редник", picked
    // below, is 1.
    s.pick_pair(0);
    EXPECT_EQ(s.explanation(), "");
    EXPECT_EQ(zol.Current_Left, 4);
    EXPECT_FALSE(zol.Prowerka[ZOL::verdict].Visible());
    // Each pick writes the selected pair's verdict into a box that stays hidden until the
    // evaluation: "ДА" for the first pair and "НЕ" for the second.
    EXPECT_EQ(zol.Prowerka[ZOL::verdict].Text(), "ДА") << "written, though not yet shown";
    s.pick_pair(1);
    EXPECT_EQ(zol.Current_Left, 1);
    EXPECT_EQ(zol.Prowerka[ZOL::verdict].Text(), "НЕ");
    EXPECT_FALSE(zol.Prowerka[ZOL::verdict].Visible());
}

TEST(ExpressionSelection, LeftSetsTheCurrentLeftNumberRightDoesNot)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    // Picking a left expression sets Current_Left to its number, 17 for "генерал", and moves the
    // left twin to the same row. A right pick leaves Current_Left alone and moves only its own
    // twin, here to number "1".
    s.pick_left("генерал");
    EXPECT_EQ(zol.Current_Left, 17);
    EXPECT_EQ(zol.dum_N[ZOL::left_twin].ListIndex(), zol.Slowo[ZOL::left].ListIndex());
    s.pick_right("матрос");
    EXPECT_EQ(zol.Current_Left, 17);
    EXPECT_EQ(zol.dum_N[ZOL::right_twin].ListIndex(), zol.Slowo[ZOL::right].ListIndex());
    EXPECT_EQ(zol.dum_N[ZOL::right_twin].List(zol.dum_N[ZOL::right_twin].ListIndex()), "1");
}

} // namespace
