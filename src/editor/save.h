// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor): the teacher's editor, its model without a screen.
//
// Saving a form over the TOML file it was opened from, so that what the
// teacher wrote around the values survives the save: the comment lines, the
// order of the keys, and the spelling of every value she did not change.
#pragma once

#include "editor/form.h"

#include <string>
#include <string_view>

namespace editor {

// The form as TOML, written over original, the text it was opened from:
// - the comment lines stay (the file's head, the lines above a key or a
//   table, the lines at the end), and so does the order of the top-level
//   keys, of the tables and of the keys in each table;
// - a key whose value the form left as it was keeps its lines byte for byte,
//   its comment at the line's end with them; a changed value is written as
//   to_toml(form) writes it, under the comments that stood above the key
//   and before the comment that stood at the end of its last line;
// - each row goes with the [[pair]] table it came from (FormRow::pair),
//   under that table's comments and with its unchanged lines, in the
//   form's order: a moved row keeps its comments. A row no table gave (one
//   the teacher added) is written as to_toml(form) writes it, after the row
//   above it; so is a row whose table an earlier row of the form already
//   has (a copy of a row: the first keeps the table, the copy is written
//   anew). A table no row came from is dropped with the comments above it;
//   a key or a table whose value the form removed goes the same way, and a
//   key the form added stands after the key that precedes it in
//   to_toml(form).
// When original is no TOML that this can follow (an imported file, a text
// the reader refuses), the result is to_toml(form). Either way the result
// reads back as the same form as to_toml(form).
std::string merged_toml(const TestForm& form, std::string_view original);

} // namespace editor
