// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The reader of GIFT, the plain-text question format of learning platforms:
// one matching question of the file ("::name:: text { =left -> right ... }")
// becomes a Draft. Questions of other kinds are skipped with a warning; a
// file of several matching questions needs the number of the one to take.
#pragma once

#include "authoring/draft.h"
#include "authoring/problem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

// Which matching question to take, counting only matching questions from 1
// (without it the file must hold exactly one), and a title to replace the
// question's name.
using GiftOptions = ImportOptions;

// The chosen matching question of a GIFT text as a Draft, with the reader's
// own problems added to problems (located in text, lines and columns from 1);
// nothing when the file cannot give one (then problems holds why).
std::optional<Draft> read_gift(
    std::string_view text, std::vector<Problem>& problems, const GiftOptions& options);

// HTML as the plain text a browser shows: tags dropped, blanks run together,
// a line break for <br> and at the end of a paragraph, block or list item,
// the common entities (&amp; &lt; &gt; &quot; &#39; &nbsp; and numeric ones)
// decoded; each line trimmed.
std::string html_as_plain_text(std::string_view html);

} // namespace authoring
