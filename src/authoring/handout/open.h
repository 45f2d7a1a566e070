// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the teacher's side (src/authoring/handout).
//
// A test source as a teacher names it: a file in any format the authoring
// room reads, or a folder of items (an unpacked package of the interchange
// format), whose matching question is then the test. Pictures are decoded
// with Qt, the XML formats read with Qt's readers.
#pragma once

#include "authoring/draft.h"
#include "authoring/questions.h"
#include "authoring/source.h"

#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace authoring::handout {

// A test source as read and checked, with the draft it was built from.
struct Checked {
    std::string file; // what was read: the source, or the chosen question of a folder
    BuiltTest source;
    Draft draft;
    std::set<std::string> embedded_paths; // picture paths the source carries inside it
};

// Reads and checks file; writes every problem to messages, located as
// FILE:LINE:COLUMN, and returns nothing when one refuses the test (strict:
// warnings refuse too).
std::optional<Checked> open_test(
    const std::string& file, bool strict, const ImportOptions& options, std::ostream& messages);

// The test's summary line, with the number of warnings, for file.
std::string summary_line(const std::string& file, const BuiltTest& test);

// The package's short name: the source's own, or its file's stem when that
// is one. Empty when neither is.
std::string package_name(const std::string& given, const BuiltTest& test);

// The line that says a test has no short name for its package.
std::string no_name_message(const std::string& given);

} // namespace authoring::handout
