// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The checks that look at what a text looks like rather than at what it is:
// expressions the learner cannot tell apart, words of mixed alphabets,
// invisible characters, and the one count that makes a test unscorable. They
// use ICU's spoof checker, normalizer and script data; the messages are in
// Bulgarian and each ends with what to do.
#pragma once

#include "authoring/problem.h"
#include "authoring/text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

// An expression as the reader found it: its text, where its value stands,
// and the number of the row a message names it by (its line in a file, its
// row in the editor's table).
struct Placed {
    std::string_view text;
    int line = 1;
    int column = 1;
    int row = 1;
};

// Refusals for the expressions of one side that differ as texts but look the
// same in a list: equal once the blanks at either end are trimmed, equal
// after NFC normalization, or confusable by ICU's skeletons (invisible
// characters left out). Each is located at the later of the two and names
// the other's row and what differs; with name_own_row it names its own row
// too (a file's message stands apart from the line it is about).
// Texts exactly equal are left to the check for repeated expressions.
// side_the is "левият" or "десният".
std::vector<Problem> look_alikes(
    std::vector<Placed> expressions, std::string_view side_the, bool name_own_row = true);

// Warnings about a text the learner reads: words that mix Latin and Cyrillic
// letters, control characters (line breaks aside where the text may hold
// them) and invisible ones such as a zero-width space. in_what names the text after "в": "десния израз",
// "заглавието", "указанията".
std::vector<std::string> text_warnings(std::string_view text, std::string_view in_what, bool line_breaks);

// The warning for blanks at either end of an expression, if it has any.
// the_expression is "десният израз „…“".
std::optional<std::string> edge_blanks(std::string_view text, std::string_view the_expression);

// True for a text of blanks only (and for an empty one).
bool only_blanks(std::string_view text);

// Why "Оцени" can never become available with left and right expressions,
// or nothing when it can: the learner records at most min(left, right)
// pairs, and the button needs the recorded pairs to be at least three times
// the right expressions still unpaired.
std::optional<std::string> unscorable(int left, int right);

} // namespace authoring
