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
    EXPECT_EQ(heard(s), "Няма избрана двойка.");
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

} // namespace
