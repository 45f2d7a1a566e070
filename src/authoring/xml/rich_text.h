// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The HTML of a question bank's texts as the plain text a test shows, with
// what the plain text cannot keep: line breaks inside one expression,
// superscripts and subscripts, pictures.
#pragma once

#include <string>
#include <vector>

class QString;

namespace authoring::xml {

struct Image {
    std::string source; // the src attribute, as written
    std::string alt; // the alt attribute, trimmed; empty without one
};

struct RichText {
    std::string text; // lines trimmed, no empty line at either end, blanks run together
    bool several_lines = false;
    bool raised_or_lowered = false; // a superscript or a subscript
    std::vector<Image> images;
    bool style_sheet = false; // a <style> or <link> was dropped
};

// HTML made plain text by Qt's HTML reader: tags dropped, entities decoded,
// a line break for <br> and between paragraphs. Style sheets are dropped and
// no resource the HTML names (a style sheet, a picture, a background) is
// ever opened. Needs a QGuiApplication.
RichText plain_text(const QString& html);

// A text that is plain already: its lines trimmed, no empty line at either end.
std::string trimmed(const QString& text);

// The lines of a text joined with a space (an expression is shown on one line).
std::string one_line(const std::string& text);

// Percent-escapes undone (a picture's file name in a web address).
std::string unescaped_url(const std::string& text);

} // namespace authoring::xml
