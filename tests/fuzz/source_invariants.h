// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).
//
// What must hold whatever text the checker reads, shared by the seeded fuzz
// test and the coverage-guided fuzzer: a refusal is located within the file
// and printed without a control character, a parse that stops reports only
// its own problems, and an accepted text builds a sound package.
#pragma once

#include "authoring/source.h"
#include "content/package.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// Empty when everything holds; otherwise what does not.
inline std::string broken_invariant(std::string_view text, const authoring::BuiltTest& source)
{
    if (source.ok()) {
        const std::vector<std::string> faults = authoring::package_faults(source.content);
        if (!faults.empty())
            return "accepted, but its package is unsound: " + faults.front();
        const content::Package package(source.content);
        if (package.Danni(0).ListCount() < 1)
            return "accepted without a left expression";
        return {};
    }
    std::vector<std::size_t> line_length;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        line_length.push_back((end == std::string_view::npos ? text.size() : end) - start);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const bool syntax = source.problems.front().syntax;
    for (const authoring::Problem& problem : source.problems) {
        const std::string printed = authoring::located("file", problem);
        if (problem.message.empty())
            return "a message without words";
        if (problem.line < 1 || problem.line > static_cast<int>(line_length.size()))
            return "located outside the file's lines: " + printed;
        // A column counts characters, which are never fewer than one byte.
        if (problem.column < 1
            || problem.column > 1 + static_cast<int>(line_length[static_cast<std::size_t>(problem.line - 1)]))
            return "located outside its line: " + printed;
        if (std::any_of(printed.begin(), printed.end(),
                [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F; }))
            return "a control character printed raw: " + authoring::shown(printed);
        if (problem.syntax != syntax)
            return "syntax and rules reported together: " + printed;
        // The builder's own check of what it built never fires: the rules catch it first.
        if (problem.message.rfind("от този файл се получи неизправен пакет", 0) == 0)
            return printed;
    }
    return {};
}

} // namespace zt
