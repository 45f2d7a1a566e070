// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// A test source is UTF-8 text. One saved in another encoding (UTF-16, or a
// single-byte Cyrillic code page such as Windows-1251) is recognised before it
// is parsed, and the teacher is told which encoding it looks like.
#pragma once

#include "authoring/problem.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace authoring {

// The line and column (in characters, both from 1) where the byte at offset
// stands. A UTF-8 byte-order mark at the start of the text takes no column.
std::pair<int, int> line_and_column(std::string_view text, std::size_t offset);

// A refusal when the text is not UTF-8, located at its first byte that is
// not; nothing for UTF-8 text (with or without a byte-order mark).
std::optional<Problem> encoding_problem(std::string_view text);

} // namespace authoring
