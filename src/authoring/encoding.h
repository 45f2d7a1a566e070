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
#include "authoring/text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

// The encodings ICU's charset detection finds for a text, likeliest first,
// by ICU's names ("windows-1251", "KOI8-R", "UTF-16LE"), each found with a
// confidence of at least min_confidence (0 to 100).
std::vector<std::string> likely_charsets(std::string_view text, int min_confidence = 0);

// A refusal when the text is not UTF-8, located at its first byte that is
// not; nothing for UTF-8 text (with or without a byte-order mark).
std::optional<Problem> encoding_problem(std::string_view text);

} // namespace authoring
