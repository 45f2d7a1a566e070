// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
#include "authoring/toml_layout.h"

#include "authoring/syntax.h"
#include "authoring/text.h"

#include <algorithm>

namespace authoring {

namespace {

    // The brackets a header line opens with: 1 for [table], 2 for [[array]].
    int brackets(std::string_view line)
    {
        // Leading blanks and tabs are skipped; a blank line, or one whose first other character is
        // not '[', gives 0, so "  [[pair]]" gives 2 and "x = [1]" gives 0.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] != '[')
            return 0;
        return line.substr(first).starts_with("[[") ? 2 : 1;
    }

    std::size_t line_of(const toml::source_position& position)
    {
        // toml++ counts source lines from 1, and TomlMark counts them from 0.
        return position.line - 1U;
    }

} // namespace

std::optional<std::vector<TomlMark>> toml_layout(std::string_view text)
{
    std::vector<Problem> problems;
    const std::optional<toml::table> document = parse_toml(text, problems);
    // A document that parses but still raises any problem gives no layout at all.
    if (!document || !problems.empty())
        return std::nullopt;
    const Lines lines(text);

    std::vector<TomlMark> marks;
    // Refuses a table that has no header line of its own: an inline table, one whose recorded
    // start is past the last line, or one whose start line lacks the expected bracket count (1 for
    // [table], 2 for [[array]]). Any nested table or array of tables inside it also refuses the
    // whole layout.
    const auto mark_table = [&](const toml::table& table, const std::string& name, int index, int opening) {
        const std::size_t header = line_of(table.source().begin);
        if (table.is_inline() || header >= static_cast<std::size_t>(lines.count())
            || brackets(lines[static_cast<int>(header) + 1]) != opening)
            return false;
        // The header mark has no key, and its end_column stays 0.
        marks.push_back({ header, header, name, index, std::nullopt });
        for (auto&& [key, node] : table) {
            if (node.is_table() || node.is_array_of_tables())
                return false;
            // last_line is the line where the value ends, so a multi-line array or string spans
            // several lines.
            marks.push_back({ line_of(key.source().begin), line_of(node.source().end), name, index,
                std::string(key.str()), node.source().end.column });
        }
        return true;
    };
    for (auto&& [key, node] : *document) {
        const std::string name(key.str());
        if (const toml::table* table = node.as_table()) {
            if (!mark_table(*table, name, -1, 1))
                return std::nullopt;
        } else if (node.is_array_of_tables()) {
            int index = 0;
            // is_array_of_tables has just held, so every element is a table and as_table cannot be
            // null here.
            for (const toml::node& element : *node.as_array())
                if (!mark_table(*element.as_table(), name, index++, 2))
                    return std::nullopt;
        } else {
            marks.push_back({ line_of(key.source().begin), line_of(node.source().end), {}, -1, name,
                node.source().end.column });
        }
    }
    // Sorting by first line puts the marks in file order, whatever order the tables were walked
    // in.
    std::sort(marks.begin(), marks.end(),
        [](const TomlMark& a, const TomlMark& b) { return a.first_line < b.first_line; });
    return marks;
}

} // namespace authoring
