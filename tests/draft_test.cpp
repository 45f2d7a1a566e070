// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// A test as any source format hands it over (a Draft): judged by the same
// rules at the places the source gives, and written as a TOML source that
// builds the same package.
#include "authoring/draft.h"
#include "draft_text.h"
#include "support.h"

#include <gtest/gtest.h>

namespace {

using zt::square;

// Places the row at column 1 of the given line, its left text at column 3 and its right text at
// column 20. A problem about the left text of row(..., 12) is therefore reported at "12:3", as the
// duplicate test below expects.
authoring::DraftRow row(std::optional<std::string> left, std::optional<std::string> right, int line)
{
    authoring::DraftRow r;
    r.where = { line, 1 };
    r.text = { std::move(left), std::move(right) };
    r.text_where = { authoring::Place { line, 3 }, authoring::Place { line, 20 } };
    return r;
}

authoring::Draft titled(std::string title)
{
    authoring::Draft draft;
    draft.title = std::move(title);
    return draft;
}

// Builds against the folder "/t" with zt::square, which finds only /t/kartinki/kvadrat.png and
// reports every other path as missing.
authoring::BuiltTest built(authoring::Draft draft)
{
    authoring::BuiltTest source;
    authoring::build(std::move(draft), source, "/t", square);
    return source;
}

TEST(Draft, ItsTomlBuildsTheSamePackage)
{
    // A quote and a backslash in the title force to_toml to escape them.
    authoring::Draft d = titled("Кавички \" и \\ в заглавието");
    d.name = "kavichki";
    d.version = "2.0";
    // Mixes a CRLF, a bare LF and a run of three quotes, which would close a multi-line TOML
    // string if left unescaped.
    d.instructions = "първи ред с \"кавички\"\r\nвтори ред \\ с черта \n\"\"\" и накрая\n";
    d.right_list = { 4360, 4500 };
    d.rows.push_back(row("сержант ", "старшина", 2));
    d.rows.back().explanation = std::vector<std::string> { "ред\tс табулация", "" };
    d.rows.back().picture = "kartinki/kvadrat.png";
    d.rows.push_back(row("ефрейтор", "старши матрос", 3));
    d.rows.push_back(row("редник", "матрос", 4));
    d.rows.push_back(row(std::nullopt, "само отдясно", 5));

    const authoring::BuiltTest direct = built(d);
    // The streamed message is evaluated only when the assertion fails, so problems.front() is read
    // only when there is at least one problem.
    ASSERT_TRUE(direct.ok()) << authoring::located("d", direct.problems.front());
    const std::string toml = authoring::to_toml(d);
    const authoring::BuiltTest read = authoring::read_toml(toml, "/t", square);
    ASSERT_TRUE(read.ok()) << authoring::located("t.toml", read.problems.front()) << "\n" << toml;

    // After the round trip, picture slot 1 must hold a picture, so the picture path survived
    // to_toml and read_toml.
    ASSERT_TRUE(read.content.graphika[1]);
    zt::expect_same_content(direct.content, read.content);
    EXPECT_EQ(read.name, "kavichki");
    EXPECT_EQ(read.version, "2.0");
    // Both bare line breaks become CRLF, and the one that already was CRLF is not doubled.
    EXPECT_EQ(
        direct.content.ukazanie, "първи ред с \"кавички\"\r\nвтори ред \\ с черта \r\n\"\"\" и накрая\r\n");
    // The same warnings, for the blank after "сержант" and the tab.
    EXPECT_EQ(direct.count(authoring::Severity::warning), read.count(authoring::Severity::warning));
}

TEST(Draft, TheRulesSpeakOfThePlacesTheSourceGave)
{
    authoring::Draft d = titled("Столици");
    d.rows.push_back(row("София", "България", 7));
    d.rows.push_back(row("Атина", "Гърция", 9));
    d.rows.push_back(row("София", "Италия", 12));
    d.rows.push_back(row(std::nullopt, "Испания", 14));
    const authoring::BuiltTest source = built(d);
    ASSERT_FALSE(source.ok());
    std::vector<std::string> lines;
    for (const authoring::Problem& p : source.problems)
        lines.push_back(authoring::located("stolici.csv", p));
    // rfind(prefix, 0) == 0 is a starts-with check. The problem is placed at 12:3, the second
    // "София", and names both source lines.
    EXPECT_EQ(lines.front().rfind(
                  "stolici.csv:12:3: грешка: левият израз „София“ стои два пъти, на редове 7 и 12", 0),
        0u)
        << lines.front();
    // The same rows without a title, so the first problem must be the missing title.
    authoring::Draft untitled;
    untitled.rows = d.rows;
    EXPECT_EQ(built(untitled).problems.front().message.rfind("тестът няма заглавие", 0), 0u);
}

} // namespace
