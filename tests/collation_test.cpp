// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// Sort keys made at build time: the built-in test's are ICU's own, the
// program sorts with them without ever opening ICU's collator, and any other
// text, or keys made by another ICU version, still get ICU's key. Lists
// keep the keys they are handed without copying them.
#include "collation/bulgarian.h"
#include "collation/preset.h"
#include "content/compiled_package.h"
#include "support.h"

#include <gtest/gtest.h>
#include <set>
#include <string_view>
#include <vector>

namespace {

using collation::BulgarianCollation;
using run::ZOL;

TEST(PresetSortKeys, TheBuiltInTestsKeysAreIcusOwnInTheOrderStartUpAsksForThem)
{
    const tk::PresetKeys preset = content::compiled_sort_keys();
    EXPECT_EQ(preset.made_by, BulgarianCollation::library_version());
    const auto package = content::builtin_test();
    // In the order start-up asks for them: left, then right, each text once.
    std::vector<std::string_view> expressions;
    std::set<std::string_view> seen;
    for (const int side : { 0, 1 })
        for (int i = 0; i < package->Danni(side).ListCount(); ++i)
            if (seen.insert(package->Danni(side).List(i)).second)
                expressions.push_back(package->Danni(side).List(i));
    std::vector<std::string_view> texts;
    const BulgarianCollation icu;
    for (const tk::PresetKey& known : preset.keys) {
        texts.push_back(known.text);
        EXPECT_EQ(known.key, icu.sort_key(known.text)) << known.text;
    }
    EXPECT_EQ(texts, expressions);
}

TEST(PresetSortKeys, TheProgramSortsTheBuiltInTestAsIcuWouldWithoutOpeningIt)
{
    const BulgarianCollation collation(content::compiled_sort_keys());
    const zt::FakeScreen screen;
    tk::Application application(collation, screen);
    run::Program program(application, content::builtin_test());
    run::ZOL& zol = program.start();
    zt::Session with_icu;
    for (const int side : { ZOL::left, ZOL::right }) {
        ASSERT_EQ(zol.Slowo[side].ListCount(), with_icu.zol().Slowo[side].ListCount());
        for (int i = 0; i < zol.Slowo[side].ListCount(); ++i)
            EXPECT_EQ(zol.Slowo[side].List(i), with_icu.zol().Slowo[side].List(i)) << side << " " << i;
    }
    // A pair recorded and taken back goes back into its place by the same keys.
    learner::select(zol, ZOL::left, 3);
    learner::select(zol, ZOL::right, 5);
    learner::record(zol);
    learner::pick_pair(zol, 0);
    learner::withdraw(zol);
    for (const int side : { ZOL::left, ZOL::right })
        for (int i = 0; i < zol.Slowo[side].ListCount(); ++i)
            EXPECT_EQ(zol.Slowo[side].List(i), with_icu.zol().Slowo[side].List(i)) << side << " " << i;
    EXPECT_FALSE(collation.opened());
}

TEST(PresetSortKeys, OnlyKnownTextsOfTheSameIcuVersionTakeThePresetKey)
{
    // A deliberately wrong key shows when the preset one is taken.
    const tk::PresetKey keys[] = { { "сержант", "\x01" } };
    const std::string this_icu = BulgarianCollation::library_version();
    const BulgarianCollation icu;
    const struct {
        const char* meaning;
        std::string made_by;
        const char* text;
        std::string expected;
    } cases[] = {
        { "a known text takes its preset key", this_icu, "сержант", "\x01" },
        { "another text gets ICU's key", this_icu, "адмирал", std::string(icu.sort_key("адмирал")) },
        { "keys made by another ICU version are not used", "0.0", "сержант",
            std::string(icu.sort_key("сержант")) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning);
        const BulgarianCollation collation(tk::PresetKeys { c.made_by, keys });
        EXPECT_EQ(collation.sort_key(c.text), c.expected);
        EXPECT_EQ(collation.opened(), c.expected != "\x01");
    }
}

// The page carries no ICU: it sorts by the keys packed with its test, and
// the few texts without one (its font names) without case, then as written.
TEST(PageSortKeys, ThePageSortsItsTestAsIcuWouldAndItsFontNamesWithoutCase)
{
    const collation::PresetCollation collation(content::compiled_sort_keys());
    const zt::FakeScreen screen;
    tk::Application application(collation, screen);
    run::Program program(application, content::builtin_test());
    run::ZOL& zol = program.start();
    zt::Session with_icu;
    learner::select(zol, ZOL::left, 3);
    learner::select(zol, ZOL::right, 5);
    learner::record(zol);
    learner::pick_pair(zol, 0);
    learner::withdraw(zol);
    for (const int side : { ZOL::left, ZOL::right }) {
        ASSERT_EQ(zol.Slowo[side].ListCount(), with_icu.zol().Slowo[side].ListCount());
        for (int i = 0; i < zol.Slowo[side].ListCount(); ++i)
            EXPECT_EQ(zol.Slowo[side].List(i), with_icu.zol().Slowo[side].List(i)) << side << " " << i;
    }

    tk::Window window(application, "fonts", {});
    tk::ListBox fonts(window, "fonts", -1, {}, &collation);
    for (const char* name : { "Times New Roman", "liberation Sans", "Arial", "Liberation Mono", "arial", "" })
        fonts.AddItem(name);
    std::vector<std::string> order;
    for (int i = 0; i < fonts.ListCount(); ++i)
        order.push_back(fonts.List(i));
    EXPECT_EQ(order,
        (std::vector<std::string> {
            "", "Arial", "arial", "Liberation Mono", "liberation Sans", "Times New Roman" }));
}

TEST(SortKeys, AKeyHandedOutStaysValidWhileMoreAreMade)
{
    const BulgarianCollation icu;
    const std::string_view first = icu.sort_key("сержант");
    const std::string copy(first);
    for (int i = 0; i < 2000; ++i)
        (void)icu.sort_key("редник " + std::to_string(i));
    EXPECT_EQ(first, copy);
    EXPECT_EQ(icu.sort_key("сержант").data(), first.data())
        << "a text asked for again gets the key already made";
}

} // namespace
