// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// libFuzzer's entry for the editor's open → save → open: the first byte of
// an input picks the format its name gives (TOML, a sheet, GIFT, XML), the
// rest is the source. A form it opens, saved as TOML and saved over the
// source, opens again as the same form; otherwise it prints what differs and
// aborts, so that libFuzzer keeps the input.
#include "authoring/xml/readers.h"
#include "editor/form.h"
#include "editor/save.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char* what, const std::string& saved, const std::string& where = {})
{
    std::fprintf(stderr, "%s%s:\n%s\n", what, where.c_str(), saved.c_str());
    std::abort();
}

// Where two forms first differ, in words.
std::string difference(const editor::TestForm& one, const editor::TestForm& other)
{
    if (one.title != other.title)
        return " (the title)";
    if (one.instructions != other.instructions)
        return " (the instructions)";
    if (!(one.layout == other.layout))
        return " (the layout)";
    if (one.name != other.name || one.version != other.version)
        return " (the name or version)";
    if (one.rows.size() != other.rows.size())
        return " (" + std::to_string(one.rows.size()) + " rows, then " + std::to_string(other.rows.size())
            + ")";
    for (std::size_t i = 0; i < one.rows.size(); ++i) {
        const editor::FormRow& a = one.rows[i];
        const editor::FormRow& b = other.rows[i];
        const std::string row = " (row " + std::to_string(i + 1) + ": ";
        if (a.left != b.left)
            return row + "left)";
        if (a.right != b.right)
            return row + "right)";
        if (a.explanation != b.explanation)
            return row + "explanation)";
        if (a.picture != b.picture)
            return row + "picture " + a.picture.value_or("-") + " | " + b.picture.value_or("-") + ")";
    }
    return {};
}

// The form a saved text opens as, which must be the form it was saved from.
void expect_same_form(const editor::TestForm& form, const std::string& saved, const char* how)
{
    std::vector<authoring::Problem> problems;
    const std::optional<editor::TestForm> again = editor::open(saved, "saved.toml", problems);
    // A source carries its pictures inside it; the TOML names them.
    editor::TestForm named = form;
    named.embedded_pictures.clear();
    if (!again)
        fail(how, saved,
            " (it does not open: "
                + (problems.empty() ? std::string() : authoring::located("saved.toml", problems.front()))
                + ")");
    if (!(*again == named))
        fail(how, saved, difference(named, *again));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static constexpr std::array<const char*, 4> names = { "t.toml", "t.csv", "t.gift", "t.xml" };
    const char* path = names[data[0] % names.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<authoring::Problem> problems;
    const std::optional<editor::TestForm> form = editor::open(text, path, problems, { std::nullopt, "Тест" });
    if (!form)
        return 0;
    expect_same_form(*form, editor::to_toml(*form), "saved as TOML, it opens as another form");
    expect_same_form(
        *form, editor::merged_toml(*form, text), "saved over its source, it opens as another form");
    return 0;
}
