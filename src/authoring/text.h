// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// What every reader does with the text of a source: the UTF-8 byte-order
// mark, places (line and column) of offsets, lines, a piece of the text
// clipped for a message, the confusable skeleton of a word, and HTML made
// plain text. One place for each, so that a text reads the same whatever
// format it came in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct USpoofChecker;

namespace authoring {

// A place in the source: line and column from 1.
struct Place {
    int line = 1;
    int column = 1;
};

inline constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";

// The text without a UTF-8 byte-order mark at its start.
std::string_view without_utf8_mark(std::string_view text);

// The number of characters (code points) of UTF-8 text.
int characters(std::string_view text);

// The line and column (in characters, both from 1) where the byte at offset
// stands. A UTF-8 byte-order mark at the start of the text takes no column.
std::pair<int, int> line_and_column(std::string_view text, std::size_t offset);

// The lines of a text and the places of its offsets, counted as
// line_and_column counts them, for a text asked about many times.
class Lines {
public:
    explicit Lines(std::string_view text);

    Place at(std::size_t offset) const;

    int count() const { return static_cast<int>(starts_.size()); }

    // The byte where line n (from 1) begins; after the byte-order mark for the first.
    std::size_t start(int n) const { return starts_[static_cast<std::size_t>(n - 1)]; }

    // Line n without its line break ("\n" or "\r\n").
    std::string_view operator[](int n) const;

    // The byte within line n where a column stands, at most the line's length.
    std::size_t byte_of(int n, int column) const;

    // The column of a byte within line n.
    int column_of(int n, std::size_t byte) const;

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
};

// The lines of a text, cut at "\n", "\r\n" or a lone "\r", without them.
std::vector<std::string_view> split_lines(std::string_view text);

// Each line without the blanks at its ends, and no empty line at either end.
std::string trimmed_lines(std::string_view text);

// The lines of a text joined with a space (an expression is shown on one line).
std::string one_line(std::string_view text);

// At most max_characters characters of a text, with "…" when it goes on: a
// piece of a source quoted in a message.
std::string clipped(std::string_view text, std::size_t max_characters = 40);

// ICU's spoof checker, opened once; null when ICU has none.
const USpoofChecker* spoof_checker();

// ICU's confusable skeleton of UTF-8 text: two texts that look alike have
// the same one. Empty when ICU cannot give it.
std::string skeleton(std::string_view text);

// HTML as the plain text a browser shows, with what the plain text cannot
// keep. Tags are dropped, blanks run together, a line break stands for <br>
// and between paragraphs, blocks and list items, and every named entity of
// HTML 4 (and &apos;) and numeric ones are decoded. A style sheet, a script
// and a comment show nothing. Nothing the HTML names (a style sheet, a
// picture) is ever opened: this only reads the text it is given.
struct HtmlImage {
    std::string source; // the src attribute, entities decoded
    std::string alt; // the alt attribute, entities decoded and trimmed; empty without one
};

struct PlainText {
    std::string text; // lines trimmed, no empty line at either end, blanks run together
    bool several_lines = false;
    bool raised_or_lowered = false; // text in a superscript or a subscript
    std::vector<HtmlImage> images;
    bool style_sheet = false; // a <style> or <link> was dropped
};

PlainText html_as_plain_text(std::string_view html);

} // namespace authoring
