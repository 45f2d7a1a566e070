// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// What a learner who cannot see the screen hears: each command's outcome,
// said by the main window to the screen reader, and the recorded pairs as
// the reader names them, with their verdicts once the test is evaluated.
#include "support.h"

#include <gtest/gtest.h>

namespace {

using run::ZOL;
using zt::Session;

std::string heard(Session& s)
{
    return s.zol().last_announcement();
}

TEST(Spoken, EachCommandSaysItsOutcome)
{
    Session s;
    s.withdraw();
    EXPECT_EQ(heard(s), "Няма избрана двойка: изберете я в списъка „Въведени двойки“ и натиснете „Върни“.");
    s.pair("генерал", "адмирал");
    EXPECT_EQ(heard(s), "Записано: генерал – адмирал. Остават: 16.");
    s.pair("бригаден генерал", "вицеадмирал");
    EXPECT_EQ(heard(s), "Записано: бригаден генерал – вицеадмирал. Остават: 15.");
    s.pick_pair(1);
    s.withdraw();
    EXPECT_EQ(heard(s), "Върнато: бригаден генерал – вицеадмирал. Остават: 16.");

    Session one(zt::package_of(zt::plain_content({ "а", "в" }, { "б" })));
    one.pair("а", "б");
    one.record(); // "в" is left, not chosen; the pair recorded makes "Оцени" available
    EXPECT_EQ(heard(one), "Няма избран израз вляво. „Оцени“ вече е достъпен.");
    one.pick_left("в");
    one.explain();
    EXPECT_EQ(heard(one), "Няма избран израз вдясно.");
}

// The click after the one that records the deciding pair makes "Оцени"
// available, and says so; the evaluation says the score and the verdict of
// the selected pair, and every pair row then carries its verdict.
TEST(Spoken, EvaluationIsHeardWithEveryVerdict)
{
    Session s;
    const std::vector<std::pair<std::string, std::string>> pairs = { { "генерал", "адмирал" },
        { "генерал-лейтенант", "вицеадмирал" }, { "бригаден генерал", "флотилен адмирал" } };
    for (int k = 1; k <= 13; ++k)
        s.pair(s.left_text(k), s.right_text(k == 1 ? 2 : k == 2 ? 1 : k));
    EXPECT_EQ(heard(s).find("Оцени"), std::string::npos) << heard(s);
    s.withdraw(); // any click applies the rule
    EXPECT_TRUE(heard(s).ends_with(". „Оцени“ вече е достъпен.")) << heard(s);
    s.pick_pair(0);
    s.evaluate();
    const std::string first = s.zol().Slowo[ZOL::pairs].accessible_item_text(0);
    EXPECT_EQ(heard(s), s.remaining() + ". Двойката " + first.substr(0, first.rfind(',')) + ": грешно.");
    EXPECT_EQ(first, s.left_text(1) + " – " + s.right_text(2) + ", грешно");
    EXPECT_EQ(s.zol().Slowo[ZOL::pairs].accessible_item_text(2),
        s.left_text(3) + " – " + s.right_text(3) + ", вярно");
    s.explain();
    EXPECT_EQ(heard(s).rfind("\"" + s.left_text(1) + "\" е във връзка с \"" + s.right_text(1) + "\"", 0), 0U)
        << heard(s);
}

// "Оцени" pressed by its key while it is disabled says what makes it
// available, counted from the lists as they stand; its turning unavailable
// again after "Върни" is said as its turning available is.
TEST(Spoken, OceniSaysWhyItIsNotAvailable)
{
    Session s;
    s.evaluate();
    EXPECT_EQ(heard(s), "„Оцени“ става достъпен, когато са записани 13 двойки: запишете още 13.");
    for (int k = 1; k <= 10; ++k)
        s.pair(s.left_text(k), s.right_text(k));
    s.evaluate();
    EXPECT_EQ(heard(s), "„Оцени“ става достъпен, когато са записани 13 двойки: запишете още 3.");
    for (int k = 11; k <= 13; ++k)
        s.pair(s.left_text(k), s.right_text(k));
    s.evaluate(); // the rule holds, yet is applied only by the next click
    EXPECT_EQ(heard(s), "„Оцени“ става достъпен при следващото натискане на „Избрах“, „Върни“ или „Обясни“.");
    EXPECT_FALSE(s.zol().Uprawl[ZOL::evaluate].Enabled()) << "a press on a disabled button changes nothing";

    s.pick_pair(12);
    s.withdraw();
    EXPECT_TRUE(heard(s).ends_with(" „Оцени“ вече е достъпен.")) << heard(s);
    s.pick_pair(11);
    s.withdraw(); // 11 pairs, 6 right expressions: the rule fails again
    EXPECT_EQ(heard(s),
        "Върнато: " + s.left_text(12) + " – " + s.right_text(12)
            + ". Остават: 6. „Оцени“ вече не е достъпен.");

    // A test no recording can make evaluable: more right expressions than
    // three quarters of them could ever be paired.
    Session lopsided(zt::package_of(zt::plain_content({ "а" }, { "б", "в", "г", "д" })));
    lopsided.evaluate();
    EXPECT_EQ(heard(lopsided),
        "„Оцени“ става достъпен, когато записаните двойки са поне три пъти повече от оставащите десни "
        "изрази.");
}

TEST(Spoken, TheWindowSaysHowManyPairsMakeOceniAvailable)
{
    for (const auto& [rights, pairs] :
        std::vector<std::pair<int, int>> { { 1, 1 }, { 4, 3 }, { 5, 4 }, { 17, 13 } })
        EXPECT_EQ(ZOL::pairs_to_evaluate(rights), pairs) << rights;
    Session s;
    const tk::WindowDesign& design = s.zol().design();
    EXPECT_TRUE(design.description.ends_with("„Оцени“ става достъпен, когато са записани 13 двойки."))
        << design.description;
    EXPECT_NE(design.description.find("Ctrl+Enter: Избрах"), std::string::npos);
    EXPECT_FALSE(design.brief_description.empty());
    EXPECT_LT(design.brief_description.size(), design.description.size());
}

// A disabled button, pressed by its key once the test is evaluated, says so.
TEST(Spoken, DisabledButtonsAfterTheEvaluationSaySo)
{
    Session s;
    learner::record_correct_pairs(s.zol(), s.package(), 13);
    s.record(); // brings "Оцени" up to date
    s.evaluate();
    for (const int button : { ZOL::record, ZOL::withdraw, ZOL::evaluate }) {
        learner::press(s.zol(), button);
        EXPECT_EQ(heard(s), "Тестът вече е оценен.") << button;
    }
}

// "Обясни" while pairing records the pair, as "Избрах" would, and says so
// before the explanation.
TEST(Spoken, ExplainingWhilePairingSaysWhatItRecorded)
{
    Session s;
    s.pick_left("генерал");
    s.pick_right("вицеадмирал");
    s.explain();
    EXPECT_EQ(
        heard(s), "Записано: генерал – вицеадмирал. Остават: 16. \"генерал\" е във връзка с \"адмирал\"")
        << heard(s);
    s.explain();
    EXPECT_EQ(heard(s), "„Обясни“ отново става достъпен след „Оцени“.");
}

// The recorded pairs' list says, when entered, whether a pair is selected,
// and what its keys do in each phase.
TEST(Spoken, ThePairsListSaysWhetherAPairIsSelected)
{
    Session s;
    const tk::ListBox& pairs = s.zol().Slowo[ZOL::pairs];
    EXPECT_TRUE(pairs.accessible_description().starts_with("Няма избрана двойка. "))
        << pairs.accessible_description();
    s.pair("генерал", "адмирал");
    EXPECT_TRUE(pairs.accessible_description().starts_with("Няма избрана двойка. "));
    s.pick_pair(0);
    EXPECT_EQ(pairs.accessible_description(),
        "Записаните двойки. Стрелките избират двойка, Ctrl+Backspace я връща.");
    s.withdraw();
    EXPECT_TRUE(pairs.accessible_description().starts_with("Няма избрана двойка. "));
}

} // namespace
