// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The reader of a spreadsheet's rows saved as text (CSV or TSV): columns left,
// right, then an optional explanation and picture, one row of the test per
// row of the sheet.
#pragma once

#include "authoring/draft.h"
#include "authoring/problem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

// Reads a spreadsheet saved as text. The separator (comma, semicolon or tab)
// is recognised from the file, cells are quoted as RFC 4180 has it, and a
// first row of the column names ("ляво", "дясно", ...) is skipped; another
// first row is skipped when it reads like headings, and either way the
// teacher is warned which row it was and how to have it read otherwise. The
// text may be UTF-8 (with or without a byte-order mark) or
// Windows-1251 (read with a warning). A sheet has no title: the draft
// has none. Places are lines and columns
// (characters) of the file. Nothing when the file is refused; its problems,
// and the warnings of a file that is read, are added to problems.
std::optional<Draft> read_csv(std::string_view text, std::vector<Problem>& problems);

} // namespace authoring
