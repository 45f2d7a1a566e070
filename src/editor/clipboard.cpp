// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: editor (src/editor).
#include "editor/clipboard.h"

namespace editor {

namespace {

    bool ends_cell(std::string_view text, std::size_t at)
    {
        return at >= text.size() || text[at] == '\t' || text[at] == '\n' || text[at] == '\r';
    }

    // The quoted cell starting at text[at] (a quote): its value, and where
    // the text after its closing quote begins; nothing when the quotes do
    // not close before a cell's end.
    bool quoted_cell(std::string_view text, std::size_t at, std::string& value, std::size_t& end)
    {
        std::string cell;
        for (std::size_t k = at + 1; k < text.size(); ++k) {
            if (text[k] != '"') {
                cell += text[k];
                continue;
            }
            if (k + 1 < text.size() && text[k + 1] == '"') {
                cell += '"';
                ++k;
                continue;
            }
            if (!ends_cell(text, k + 1))
                return false;
            value = std::move(cell);
            end = k + 1;
            return true;
        }
        return false;
    }

} // namespace

std::vector<std::vector<std::string>> sheet_cells(std::string_view text)
{
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    while (at < text.size()) {
        std::vector<std::string> row;
        // One row: its cells up to a line break or the end.
        for (;;) {
            std::string cell;
            std::size_t end = at;
            if (at < text.size() && text[at] == '"' && quoted_cell(text, at, cell, end)) {
                at = end;
            } else {
                while (!ends_cell(text, at))
                    cell += text[at++];
            }
            row.push_back(std::move(cell));
            if (at < text.size() && text[at] == '\t') {
                ++at;
                continue;
            }
            break;
        }
        if (at < text.size() && text[at] == '\r')
            ++at;
        if (at < text.size() && text[at] == '\n')
            ++at;
        rows.push_back(std::move(row));
    }
    return rows;
}

Cleaned clean(std::string_view text, bool lines)
{
    Cleaned cleaned;
    std::string& out = cleaned.text;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto ch = static_cast<unsigned char>(text[k]);
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && k + 1 < text.size() && text[k + 1] == '\n')
                ++k;
            if (lines) {
                out += '\n';
            } else {
                cleaned.line_breaks = true;
                out += ' ';
            }
        } else if (ch == '\t') {
            cleaned.tabs = true;
            out += ' ';
        } else if (ch < 0x20 || ch == 0x7f) {
            cleaned.controls = true;
        } else if (ch == 0xc2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) >= 0x80
            && static_cast<unsigned char>(text[k + 1]) <= 0x9f) {
            // U+0080 to U+009F, the C1 controls
            cleaned.controls = true;
            ++k;
        } else {
            out += text[k];
        }
    }
    cleaned.changed = out != text;
    return cleaned;
}

} // namespace editor
