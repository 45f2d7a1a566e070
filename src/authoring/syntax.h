// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The first step of reading a TOML test source: its text parsed into a table,
// or the one problem that stops the parse, in the teacher's words.
#pragma once

#include "authoring/problem.h"

#include <optional>
#include <string_view>
#include <toml++/toml.h>

namespace authoring {

// The parsed document, or nothing after adding the problem to problems.
std::optional<toml::table> parse_toml(std::string_view text, std::vector<Problem>& problems);

} // namespace authoring
