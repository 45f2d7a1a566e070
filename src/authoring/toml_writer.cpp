// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// A Draft written as a TOML test source, for the teacher to edit: the keys in
// the order the documentation gives them, defaults left out, every text in
// quotes with only the escapes TOML needs.
#include "authoring/draft.h"

#include <cstdio>

namespace authoring {

namespace {

    // A basic string; in a multi-line one, line breaks stay as they are.
    std::string quoted_toml(std::string_view text, bool several_lines = false)
    {
        std::string out = several_lines ? "\"\"\"\n" : "\"";
        char escape[8];
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto ch = static_cast<unsigned char>(text[i]);
            if (ch == '"' || ch == '\\') {
                out += '\\';
                out += static_cast<char>(ch);
            } else if (several_lines && ch == '\n') {
                out += '\n';
            } else if (several_lines && ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                // CR LF is one line break, written as the file's own.
            } else if (ch == '\t') {
                out += "\\t";
            } else if (ch < 0x20 || ch == 0x7F) {
                std::snprintf(escape, sizeof escape, "\\u%04X", ch);
                out += escape;
            } else {
                out += static_cast<char>(ch);
            }
        }
        return out + (several_lines ? "\"\"\"" : "\"");
    }

    std::string twips_pair(const std::array<int, 2>& pair)
    {
        return "[" + std::to_string(pair[0]) + ", " + std::to_string(pair[1]) + "]";
    }

} // namespace

std::string to_toml(const Draft& d)
{
    const Draft defaults;
    std::string out;
    if (d.title)
        out += "title = " + quoted_toml(*d.title) + "\n";
    if (d.name)
        out += "name = " + quoted_toml(*d.name) + "\n";
    if (d.version != defaults.version)
        out += "version = " + quoted_toml(d.version) + "\n";
    if (d.instructions)
        out += "instructions = " + quoted_toml(*d.instructions, true) + "\n";
    if (d.width != defaults.width || d.left_list != defaults.left_list
        || d.right_list != defaults.right_list) {
        out += "\n[layout]\n";
        if (d.width != defaults.width)
            out += "width = " + std::to_string(d.width) + "\n";
        if (d.left_list != defaults.left_list)
            out += "left_list = " + twips_pair(d.left_list) + "\n";
        if (d.right_list != defaults.right_list)
            out += "right_list = " + twips_pair(d.right_list) + "\n";
    }
    for (const DraftRow& row : d.rows) {
        out += "\n[[pair]]\n";
        if (row.text[0])
            out += "left = " + quoted_toml(*row.text[0]) + "\n";
        if (row.text[1])
            out += "right = " + quoted_toml(*row.text[1]) + "\n";
        if (row.explanation) {
            out += "explanation = [";
            const char* separator = "";
            for (const std::string& line : *row.explanation) {
                out += separator + quoted_toml(line);
                separator = ", ";
            }
            out += "]\n";
        }
        if (row.picture)
            out += "picture = " + quoted_toml(*row.picture) + "\n";
    }
    return out;
}

} // namespace authoring
