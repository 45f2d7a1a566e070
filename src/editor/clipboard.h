// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor): the teacher's editor, its model without a screen.
//
// Text that comes into the form from the keyboard or the clipboard: a
// spreadsheet's cells as a spreadsheet program puts them on the clipboard,
// and any text cleaned of what a value of the form cannot hold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The clipboard's text as a spreadsheet program puts it there: rows divided
// by line breaks, cells by tabs. A cell that starts with a quote and ends
// with one (before a tab, a line break or the end) is quoted: a doubled quote
// inside it is one quote, and it may hold tabs and line breaks. A quote
// anywhere else is a character like any other. A blank line is a row of one
// empty cell; the line break that ends the text starts no row.
std::vector<std::vector<std::string>> sheet_cells(std::string_view text);

// What cleaning a text changed.
struct Cleaned {
    std::string text;
    bool tabs = false; // tabs became spaces
    bool line_breaks = false; // line breaks became spaces (a value of one line)
    bool controls = false; // other control characters were removed
    bool changed = false; // the text differs from the one cleaned ("\r\n" made "\n" too)
};

// text (UTF-8) as a value of the form can hold it: a tab becomes a space,
// the other control characters (C0, DEL and C1) go. Where the value has lines
// (lines: the instructions, an explanation) a line break, also "\r\n" or a
// lone "\r", is "\n"; in a value of one line it becomes a space.
Cleaned clean(std::string_view text, bool lines);

} // namespace editor
