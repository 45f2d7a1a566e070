// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// Where each key and table header of a TOML test source stands, so that a
// program that rewrites the text (the editor saving over its file) can keep
// what the teacher wrote around the values. toml++ stays in the room.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

// A key with its value, or a table's header.
struct TomlMark {
    std::size_t first_line = 0; // from 0
    std::size_t last_line = 0; // the value's last line
    std::string table; // empty: the top of the file
    int index = -1; // which table of an array of tables ([[pair]]); -1: a [table] or the top
    std::optional<std::string> key; // none: the table's header
    std::size_t end_column = 0; // after the key's value, from 1, in characters
};

// The marks of a text that reads without a problem and whose keys stand at
// the top or in tables under headers of their own, none nested or inline,
// in the order of the file; nothing for another text.
std::optional<std::vector<TomlMark>> toml_layout(std::string_view text);

} // namespace authoring
