// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// One problem of a test source, located where it stands, and the way it is
// printed for the teacher (the form editors jump to).
#pragma once

#include <string>
#include <string_view>

namespace authoring {

// A refusal stops the build; a warning is printed and the build goes on
// (`zol_pack check --strict` refuses on warnings too).
enum class Severity { refusal, warning };

// Lines and columns count from 1.
struct Problem {
    int line = 1;
    int column = 1;
    std::string message;
    Severity severity = Severity::refusal;
    // Found before the rules could be checked: the text is not UTF-8 or not
    // valid TOML.
    bool syntax = false;
};

// "FILE:LINE:COLUMN: грешка: message" or "FILE:LINE:COLUMN: внимание: message".
std::string located(const std::string& file, const Problem& problem);

// The text as it may stand in a message: control characters and invalid
// UTF-8 written as escapes (\t, \u0008, \xFF), never raw.
std::string shown(std::string_view text);

// The text in Bulgarian quotes, shown safely: „text“. A long text is shown
// by its first max_quoted_characters characters and "…", so that a message
// stays one short line whatever the file holds.
std::string in_quotes(std::string_view text);
inline constexpr std::size_t max_quoted_characters = 100;

// A size in bytes as a message gives it, in megabytes ("20 MB", "61,3 MB").
std::string megabytes(std::size_t bytes);

} // namespace authoring
