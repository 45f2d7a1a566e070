// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// Evaluation and explanation: scores, verdicts, the buttons of both phases,
// the rule for "Оцени" and the explanation text.
#include "named_rows.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

using run::ZOL;
using Strings = std::vector<std::string>;
using Numbers = std::vector<std::pair<int, int>>;

// The verdict label's back colours the tests expect for a correct and for a wrong pair, compared
// with BackColor() as plain numbers.
constexpr tk::Colour green = 65280;
constexpr tk::Colour red = 255;

// Records the pairs. "Оцени" follows its rule one click late, so the learner
// then clicks "Избрах" once more with nothing selected, which only brings
// "Оцени" up to date.
void record_numbers(zt::Session& s, const Numbers& pairs)
{
    // The numbers are expression numbers, not list positions: each is turned into its text before
    // the pair is chosen, so the pairs are recorded in the order given.
    for (const auto& [left, right] : pairs)
        s.pair(s.left_text(left), s.right_text(right));
    // Without this click a test asserting "Оцени" on after exactly 13 pairs would fail, since the
    // rule would still show what it saw at 12.
    s.record();
}

// Pairs each left k from from to to, both ends included, with right k. For example, correct(1, 13)
// gives (1,1) to (13,13), and from above to gives none.
Numbers correct(int from, int to)
{
    Numbers pairs;
    for (int k = from; k <= to; ++k)
        pairs.emplace_back(k, k);
    return pairs;
}

// Keeps a's pairs first, so the recording order is a then b; the order matters because the
// evaluation selects the first recorded pair.
Numbers operator+(Numbers a, const Numbers& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The relation line of left expression k, after the empty first line.
std::string relation(const zt::Session& s, int k)
{
    // Left k is set against right k, its own partner, whatever right expression the learner chose.
    // This is the text Обясни shows for left k when it has no explanation lines.
    return "\r\n\"" + s.left_text(k) + "\" е във връзка с \"" + s.right_text(k) + "\"";
}

// The four arguments follow the order of the command buttons; the streamed word names the button
// whose state failed.
void expect_buttons(run::ZOL& zol, bool record, bool withdraw, bool evaluate, bool explain)
{
    EXPECT_EQ(zol.Uprawl[ZOL::record].Enabled(), record) << "Избрах";
    EXPECT_EQ(zol.Uprawl[ZOL::withdraw].Enabled(), withdraw) << "Върни";
    EXPECT_EQ(zol.Uprawl[ZOL::evaluate].Enabled(), evaluate) << "Оцени";
    EXPECT_EQ(zol.Uprawl[ZOL::explain].Enabled(), explain) << "Обясни";
}

// pairs are recorded in order, correct is the expected Correct_Pairs, and score is the exact text
// the remaining label shows.
struct ScoreCase {
    const char* meaning;
    std::shared_ptr<const content::Package> (*package)();
    Numbers pairs;
    int correct;
    const char* score;
};

ZT_ROW_PRINTS_ITS_MEANING(ScoreCase)

class Score : public testing::TestWithParam<ScoreCase> { };

// The evaluation selects pair 0, the first recorded, so the verdict, its colour and Current_Left
// all follow pairs.front(), and the explanation is cleared.
TEST_P(Score, IsThePercentageOfAllCorrectCombinations)
{
    const ScoreCase& c = GetParam();
    zt::Session s(c.package());
    run::ZOL& zol = s.zol();
    record_numbers(s, c.pairs);
    ASSERT_TRUE(zol.Uprawl[ZOL::evaluate].Enabled());
    s.evaluate();

    EXPECT_EQ(s.remaining(), c.score);
    EXPECT_EQ(zol.Correct_Pairs, c.correct);
    expect_buttons(zol, false, false, false, true);
    EXPECT_TRUE(zol.Prowerka[ZOL::verdict].Visible());
    EXPECT_EQ(zol.Slowo[ZOL::pairs].ListIndex(), 0);
    EXPECT_EQ(s.explanation(), "");
    // In these packages a pair is correct when its left and right numbers are equal.
    const bool first_correct = c.pairs.front().first == c.pairs.front().second;
    EXPECT_EQ(zol.Prowerka[ZOL::verdict].Text(), first_correct ? "ДА" : "НЕ");
    EXPECT_EQ(zol.Prowerka[ZOL::verdict].BackColor(), first_correct ? green : red);
    EXPECT_EQ(zol.Current_Left, c.pairs.front().first);
}

// k % 17 + 1 sends left k to right k + 1, from (1,2) to (13,14), so none match. There are still 13
// pairs, enough for "Оцени" in the 17-expression test.
Numbers thirteen_wrong()
{
    Numbers pairs;
    for (int k = 1; k <= 13; ++k)
        pairs.emplace_back(k, k % 17 + 1);
    return pairs;
}

INSTANTIATE_TEST_SUITE_P(Table, Score,
    testing::Values(
        ScoreCase { "all_seventeen_correct", content::builtin_test, correct(1, 17), 17, "Верни: 100%" },
        ScoreCase { "thirteen_correct", content::builtin_test, correct(1, 13), 13, "Верни: 76%" },
        ScoreCase { "none_correct", content::builtin_test, thirteen_wrong(), 0, "Верни: 0%" },
        ScoreCase { "missing_combinations_count_as_wrong", content::builtin_test,
            Numbers { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 5 }, { 5, 6 }, { 6, 7 }, { 7, 8 }, { 8, 1 } }
                + correct(9, 13),
            5, "Верни: 29%" },
        ScoreCase { "half_goes_down_to_even_12", zt::eight_by_eight,
            correct(1, 1) + Numbers { { 2, 3 }, { 3, 4 }, { 4, 5 }, { 5, 6 }, { 6, 2 } }, 1, "Верни: 12%" },
        ScoreCase { "half_goes_up_to_even_38", zt::eight_by_eight,
            Numbers { { 4, 5 }, { 5, 6 }, { 6, 4 } } + correct(1, 3), 3, "Верни: 38%" },
        ScoreCase { "five_left_three_right_all_three_found", zt::five_left_three_right, correct(1, 3), 3,
            "Верни: 100%" },
        ScoreCase { "left_expressions_without_partner_are_wrong", zt::five_left_three_right,
            Numbers { { 4, 1 }, { 5, 2 }, { 3, 3 } }, 1, "Верни: 33%" }),
    zt::ByMeaning());

// Index 12 is the 13th recorded pair, (13,14), and index 3 is (4,4). Going back to 12 shows that
// each pick sets the verdict anew.
TEST(Verdict, ShowsEachSelectedPairOnItsColourAfterTheEvaluation)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    record_numbers(s, correct(1, 12) + Numbers { { 13, 14 } });
    s.evaluate();
    struct Row {
        int pair;
        const char* verdict;
        tk::Colour colour;
    };
    for (const Row& row : { Row { 12, "НЕ", red }, Row { 3, "ДА", green }, Row { 12, "НЕ", red } }) {
        s.pick_pair(row.pair);
        EXPECT_EQ(zol.Prowerka[ZOL::verdict].Text(), row.verdict) << row.pair;
        EXPECT_EQ(zol.Prowerka[ZOL::verdict].BackColor(), row.colour) << row.pair;
        EXPECT_TRUE(zol.Prowerka[ZOL::verdict].Visible());
    }
}

// Index i is the i-th recorded pair. Only (5,5) and (2,2) match by number, whatever the list
// lengths; no evaluation runs here.
TEST(Verdict, ListsOfDifferentLengthsMatchByNumber)
{
    zt::Session s(zt::five_left_seven_right());
    run::ZOL& zol = s.zol();
    record_numbers(s, { { 1, 6 }, { 5, 5 }, { 2, 2 }, { 3, 1 }, { 4, 7 } });
    const Strings verdicts { "НЕ", "ДА", "ДА", "НЕ", "НЕ" };
    for (int i = 0; i < 5; ++i) {
        s.pick_pair(i);
        EXPECT_EQ(zol.Prowerka[ZOL::verdict].Text(), verdicts[static_cast<std::size_t>(i)]) << i;
    }
    // 5 left against 7 right: 5 pairs never reach 3 x 2 unpaired.
    EXPECT_FALSE(zol.Uprawl[ZOL::evaluate].Enabled());
}

// After the evaluation, record, withdraw and evaluate change neither the pairs nor the left list,
// and the score stays 13/17. Picks still move Current_Left: генерал-майор is left 15, and pair
// index 5 is (6,6).
TEST(Phases, AfterTheEvaluationPairsAreFrozenButTheListsStillReact)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    record_numbers(s, correct(1, 13));
    s.evaluate();
    const Strings pairs = s.pairs();
    const Strings left = zt::items(zol.Slowo[ZOL::left]);

    s.pick_left("генерал");
    s.pick_right("адмирал");
    s.record();
    s.pick_pair(2);
    s.withdraw();
    s.evaluate();
    EXPECT_EQ(s.pairs(), pairs);
    EXPECT_EQ(zt::items(zol.Slowo[ZOL::left]), left);
    EXPECT_EQ(s.remaining(), "Верни: 76%");
    expect_buttons(zol, false, false, false, true);

    s.pick_left("генерал-майор");
    EXPECT_EQ(zol.Current_Left, 15);
    s.pick_pair(5);
    EXPECT_EQ(zol.Current_Left, 6);
}

// "Оцени" shows the rule as it stood before the last click's action: every
// click of a command button applies the rule first, then acts.
TEST(EvaluateButton, StaysOffWhileFewerThan13PairsAreRecorded)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    for (int k = 1; k <= 13; ++k) {
        s.pair(s.left_text(k), s.right_text(k));
        EXPECT_FALSE(zol.Uprawl[ZOL::evaluate].Enabled()) << k << " pairs, the rule saw " << k - 1;
    }
    s.evaluate();
    // Record stays on, which shows that no evaluation ran, since an evaluation turns record off.
    EXPECT_TRUE(zol.Uprawl[ZOL::record].Enabled()) << "a disabled \"Оцени\" evaluates nothing";
}

struct NextClick {
    const char* meaning;
    void (zt::Session::*click)();
};

ZT_ROW_PRINTS_ITS_MEANING(NextClick)

class TheClickAfterThe13thPair : public testing::TestWithParam<NextClick> { };

// Any of the three buttons runs the rule before its action, so one click with nothing selected is
// enough.
TEST_P(TheClickAfterThe13thPair, EnablesEvaluateBeforeItsOwnActionRuns)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    for (int k = 1; k <= 13; ++k)
        s.pair(s.left_text(k), s.right_text(k));
    ASSERT_FALSE(zol.Uprawl[ZOL::evaluate].Enabled()) << "the click that records the 13th pair leaves it off";

    // Nothing is selected, so the click's own action does nothing.
    (s.*GetParam().click)();
    EXPECT_TRUE(zol.Uprawl[ZOL::evaluate].Enabled()) << "13 pairs against 4 unpaired";
    // The count is unchanged, so the click did nothing beyond the rule.
    EXPECT_EQ(s.pairs().size(), 13u);
}

INSTANTIATE_TEST_SUITE_P(EvaluateButton, TheClickAfterThe13thPair,
    testing::Values(NextClick { "record", &zt::Session::record },
        NextClick { "withdraw", &zt::Session::withdraw }, NextClick { "explain", &zt::Session::explain }),
    [](const auto& info) {
        // The names follow the index of the Values list, so a new entry needs a name here.
        return std::string(info.index == 0 ? "Record" : info.index == 1 ? "Withdraw" : "Explain");
    });

TEST(EvaluateButton, AfterWithdrawingBelowTheRuleStillShowsOnAndStillEvaluates)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    for (int k = 1; k <= 13; ++k)
        s.pair(s.left_text(k), s.right_text(k));
    s.record(); // nothing selected: only the rule runs
    ASSERT_TRUE(zol.Uprawl[ZOL::evaluate].Enabled());

    // Index 0 is (1,1), so withdrawing it leaves twelve correct pairs.
    s.pick_pair(0);
    s.withdraw();
    EXPECT_EQ(s.pairs().size(), 12u);
    EXPECT_TRUE(zol.Uprawl[ZOL::evaluate].Enabled())
        << "12 pairs against 5 unpaired, but the rule saw 13 against 4";

    s.evaluate(); // the rule turns it off first, and the click evaluates all the same
    EXPECT_EQ(s.remaining(), "Верни: 71%"); // 12 of 17
    expect_buttons(zol, false, false, false, true);
}

// 14 correct of 17 is 82.35, shown as 82%. No later click turns a button back on or changes the
// score.
TEST(EvaluateButton, StaysOffOnceEvaluatedWhateverTheLearnerClicks)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    for (int k = 1; k <= 14; ++k)
        s.pair(s.left_text(k), s.right_text(k));
    s.evaluate();
    expect_buttons(zol, false, false, false, true);
    s.explain();
    expect_buttons(zol, false, false, false, true);
    s.pick_pair(3);
    s.explain();
    s.record();
    s.withdraw();
    s.evaluate();
    expect_buttons(zol, false, false, false, true);
    EXPECT_EQ(s.remaining(), "Верни: 82%");
}

// Обясни records the choice as Избрах would, but explains the left against its own partner
// подофицер, not the chosen капрал. Остават drops from 17 to 16 and Обясни turns off, so the
// second click neither records nor explains.
TEST(Explain, DuringPairingRecordsTheChoiceExplainsItsLeftAndWorksOnce)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    s.pick_left("сержант");
    s.pick_right("капрал");
    s.explain();
    EXPECT_EQ(s.pairs(), Strings { "сержант капрал" });
    EXPECT_EQ(s.explanation(), "\r\n\"сержант\" е във връзка с \"подофицер\"");
    EXPECT_EQ(zol.Current_Left, 4);
    EXPECT_EQ(s.remaining(), "Остават: 16");
    expect_buttons(zol, true, true, false, false);

    s.pick_left("редник");
    s.pick_right("матрос");
    s.explain();
    EXPECT_EQ(s.pairs(), Strings { "сержант капрал" });
    EXPECT_EQ(s.explanation(), "\r\n\"сержант\" е във връзка с \"подофицер\"");
}

// With only a left expression picked, nothing is recorded, the package's Ukazanie text stays, and
// the button stays on.
TEST(Explain, DuringPairingWithoutBothSelectionsDoesNothing)
{
    zt::Session s;
    run::ZOL& zol = s.zol();
    s.record(); // leaves both expression lists without a selection
    s.pick_left("сержант");
    s.explain();
    EXPECT_EQ(s.pairs().size(), 1u);
    EXPECT_EQ(s.explanation(), s.package().Ukazanie());
    EXPECT_TRUE(zol.Uprawl[ZOL::explain].Enabled());
}

// Index 12 is the last recorded pair, (4,3); index 0 is (5,5). After the evaluation Обясни stays
// on, so repeating it gives the same text.
TEST(Explain, AfterTheEvaluationExplainsTheSelectedPairsLeftAsOftenAsAsked)
{
    // (сержант, капрал) among twelve correct pairs.
    zt::Session s;
    record_numbers(s, correct(5, 16) + Numbers { { 4, 3 } }); // (сержант, капрал)
    s.evaluate();
    s.pick_pair(12);
    s.explain();
    EXPECT_EQ(s.explanation(), "\r\n\"сержант\" е във връзка с \"подофицер\"");
    s.pick_pair(0);
    s.explain();
    EXPECT_EQ(s.explanation(), relation(s, 5));
    s.explain();
    EXPECT_EQ(s.explanation(), relation(s, 5));
    EXPECT_EQ(s.zol().Current_Left, 5);
}

// The flag on left 6 adds each line of its explanation list, each after CR LF, following the
// relation line.
TEST(Explain, AFlagAddsEveryLineOfTheExpressionsList)
{
    zt::Session s(zt::explained_left_6());
    s.pick_left("старшина");
    s.pick_right("главен старшина");
    s.explain();
    std::string expected = "\r\n\"старшина\" е във връзка с \"мичман\"\r\nOtgowor 6";
    for (int j = 1; j <= 18; ++j)
        expected += "\r\n6";
    expected += "\r\n5";
    EXPECT_EQ(s.explanation(), expected);
}

// Left дюля has a number above 3 and no right expression with that number, so its partner text is
// empty.
TEST(Explain, ALeftNumberBeyondTheRightSideGetsEmptyQuotes)
{
    zt::Session s(zt::five_left_three_right());
    s.pick_left("дюля");
    s.pick_right("синя");
    s.explain();
    EXPECT_EQ(s.explanation(), "\r\n\"дюля\" е във връзка с \"\"");
}

TEST(Explain, LeftNumber30IsTheLastToHaveExplanationLines)
{
    // Both lefts carry a flag, but only left 30 gets its line.
    for (const int k : { 30, 31 }) {
        zt::Session s(zt::flags_at_30_and_31());
        s.pick_left(s.left_text(k));
        s.pick_right(s.right_text(1));
        s.explain();
        EXPECT_EQ(s.explanation(), relation(s, k) + (k == 30 ? "\r\nред 30" : "")) << k;
    }
}

// Flags a package must not hold count as no explanation lines.
TEST(Explain, FlagsWithoutExplanationListsAddNoLines)
{
    zt::Session s(zt::faulty_flags());
    // 34 correct pairs give 100%; pair index k - 1 is left k, so each explanation is just its
    // relation line.
    record_numbers(s, correct(1, 34));
    s.evaluate();
    ASSERT_EQ(s.remaining(), "Верни: 100%");
    for (int k : { 1, 2, 31, 32, 33, 34 }) {
        s.pick_pair(k - 1);
        s.explain();
        EXPECT_EQ(s.explanation(), relation(s, k)) << k;
    }
    s.pick_pair(4);
    s.explain();
    EXPECT_EQ(s.explanation(), relation(s, 5)) << "flag \"0\"";
}

} // namespace
