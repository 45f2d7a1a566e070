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
//   to_toml(form) writes it, under the comments that stood above the key;
// - the rows go with the [[pair]] tables by position: the rows after the
//   last table are written as to_toml(form) writes them, and the tables
//   after the last row are dropped with the comments above them; a key or
//   a table whose value the form removed goes the same way, and a key the
//   form added stands after the key that precedes it in to_toml(form).
// When original is no TOML that this can follow (an imported file, a text
// the reader refuses), the result is to_toml(form). Either way the result
// reads back as the same form as to_toml(form).
std::string to_toml(const TestForm& form, std::string_view original);

} // namespace editor
