// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.

#include "authoring/syntax.h"

#include <algorithm>

namespace authoring {

std::optional<toml::table> parse_toml(std::string_view text, std::vector<Problem>& problems)
{
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        const toml::source_region& where = error.source();
        problems.push_back({ std::max(1, static_cast<int>(where.begin.line)),
            std::max(1, static_cast<int>(where.begin.column)),
            "синтактична грешка: " + std::string(error.description()) });
        return std::nullopt;
    }
}

} // namespace authoring
