// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The first step of reading a TOML test source: its text parsed into a table,
// or the problem that stops the parse, in the teacher's words. A text that is
// not UTF-8 is recognised before toml++ sees it; a syntax error is explained
// by what stands at the place it was found (a text without its closing quote,
// typographic quotes, a backslash, a key in Cyrillic, [pair] for [[pair]]...),
// and anything else keeps toml++'s own description.
#pragma once

#include "authoring/problem.h"
#include "authoring/toml_parser.h"

#include <optional>
#include <string_view>
#include <vector>

namespace authoring {

// The parsed document, or nothing after adding the problems that stop the
// parse (each marked as a syntax problem). Keys that stand outside the table
// they belong to (a "left" before the first [[pair]], a "title" inside one)
// are reported and taken out of the document, which is returned.
std::optional<toml::table> parse_toml(std::string_view text, std::vector<Problem>& problems);

} // namespace authoring
